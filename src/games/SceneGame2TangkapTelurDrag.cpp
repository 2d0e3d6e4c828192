/*
 * Runs an egg-catching game in which the basket follows the finger, starting with a single
 * practice egg. layTutorialEgg hangs that egg in the air, update lets it drop once the basket is
 * near, and its catch reaches keep, which goes to finishTutorial and so to startPlay. The egg's
 * name tells whether it still waits, and `frozen` is set while it moves.
 */
#include "games/SceneGame2TangkapTelurDrag.h"

#include <cmath>

#include "runtime/RuvoAudio.h"

namespace kobumi {
namespace {

constexpr std::string_view kWaitingEgg = "TELURHELPER";
constexpr std::string_view kDroppedEgg = "TELURUSED";
constexpr std::string_view kMarker = "HELPER1";
constexpr std::string_view kPointer = "HELPER2";

}  // namespace

ScenePtr SceneGame2TangkapTelurDrag::scene() {
  return present(std::make_shared<SceneGame2TangkapTelurDrag>(),
                 {.name = "SceneGame2TangkapTelurDrag", .reportedAs = "SceneGame2TangkapTelur"});
}

void SceneGame2TangkapTelurDrag::afterOpening() {
  frozen = false;
  RuvoAudio::stopAllEffects();
  after(0.65f, [this] { layTutorialEgg(); });
  scheduleUpdate();
}

void SceneGame2TangkapTelurDrag::update() {
  dropTutorialEggIfOverBasket();
  catchEggs();
}

// A copy rides in the basket, and the egg itself is done with.
void SceneGame2TangkapTelurDrag::keep(Sprite& egg) {
  // Counted from the basket's own corner, because the copy becomes the basket's child and so moves
  // with it. The egg's position below is in the scene's coordinates.
  const Vec2 onHeap = basket->contentSize().centre() + placeInBasket();
  egg.setTag(Used);
  egg.setVisible(false);
  egg.setPosition(basket->position() + placeInBasket());
  if (tutorial) {
    finishTutorial();
  } else {
    addSprite(*basket, kEggImage, onHeap, -1);
    tambah10(egg.position());
  }
}

// Frozen for the 0.25 + 1.4 = 1.65 s in which the egg grows and sinks, so the hints are placed
// where it comes to rest.
void SceneGame2TangkapTelurDrag::layTutorialEgg() {
  frozen = true;
  Sprite& egg = layEgg();
  egg.setName(kWaitingEgg);
  egg.run(sequence(scaleTo(0.25f, 1), moveBy(1.4f, {0, -270}), [this](Node& waiting) {
    showHints(waiting.position());
    unfreeze();
  }));
}

void SceneGame2TangkapTelurDrag::showHints(Vec2 egg) {
  Sprite& marker = addSprite(*this, "help.png", egg + Vec2{0, 70}, kHintOrder);
  marker.setName(kMarker);
  marker.setScale(0.5f);
  marker.run(repeatForever(sequence(moveBy(1.5f, {0, -35}), moveBy(1.5f, {0, 35}))));

  const Vec2 onBasket = basket->position() + Vec2{60, -30};
  const Vec2 underEgg{egg.x + 30, onBasket.y};
  Sprite& pointer = addPointer(kPointer, onBasket, 0.5f);
  pointer.run(repeatForever(sequence(delay(1), place(onBasket), moveTo(1.5f, underEgg), delay(1))));

  for (Sprite* hint : {&marker, &pointer}) {
    hint->setOpacity(0);
    hint->run(fadeIn(1));
  }
}

void SceneGame2TangkapTelurDrag::dropTutorialEggIfOverBasket() {
  if (!tutorial || frozen) return;
  Node* egg = childByName(kWaitingEgg);
  // The distance must be under 30: with the egg at 512, a basket at 541 sets it off and one at 542
  // does not. The new name makes this lookup fail afterwards, so the egg is dropped once.
  if (egg == nullptr || std::abs(basket->position().x - egg->position().x) >= 30) return;
  // Nothing may move the basket away now, for there is no second egg.
  frozen = true;
  letGo();
  egg->setName(kDroppedEgg);
  egg->run(moveBy(0.3f, {0, -130}));
}

void SceneGame2TangkapTelurDrag::finishTutorial() {
  playSound("sfx/cringShort");
  basket->run(moveTo(0.75f, {kScreenCentre.x, basket->position().y}));
  endTutorial(0.5f);
  removeHint(kMarker);
  removeHint(kPointer);
  run(sequence(delay(0.25f), PlayEffect::create("sfx/bersiap"), delay(2.5f),
               [this] { startPlay(); }));
}

}  // namespace kobumi
