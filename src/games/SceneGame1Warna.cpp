/*
 * Seats one of two waiting animals at a time and tints its clothes. A tap goes through touchBegan
 * to masukTengah, by way of keluarArea if the seat is taken, and the landing calls spawnHewan,
 * which refills the empty place. The tag of an animal's body is its state, from waiting to Seated,
 * Leaving and Gone. The colour buttons and update work on the same `animals` list, and
 * `exchanging_` lets one swap run at a time.
 */
#include "games/SceneGame1Warna.h"

#include <algorithm>
#include <utility>

#include "promo/ClosingInterstitial.h"
#include "runtime/GlobalVar.h"
#include "runtime/RuvoAudio.h"
#include "runtime/Stage.h"

namespace kobumi {
namespace {

enum class Facing { Left, Right };

struct AnimalType {
  std::string_view name;
  std::string_view voice;
  // From the centre of the unmirrored body.
  Vec2 clothesOffset;
  Facing drawn;
};

constexpr std::array kTypes{
    AnimalType{"Badak", "sfx/hewan/badak", {-3, 10}, Facing::Right},
    AnimalType{"Gajah", "sfx/hewan/gajah", {-11, 14}, Facing::Right},
    AnimalType{"Harimau", "sfx/hewan/harimau", {29, -38}, Facing::Right},
    AnimalType{"Kelinci", "sfx/hewan/kelinci", {5, -25}, Facing::Left},
    AnimalType{"Kerbau", "sfx/hewan/kerbau", {-47, 18}, Facing::Left},
    AnimalType{"Kuda", "sfx/hewan/kuda", {-16, 37}, Facing::Left},
    AnimalType{"Monyet", "sfx/hewan/monyet", {-24, 24}, Facing::Right},
    AnimalType{"Rusa", "sfx/hewan/rusa", {4, -40}, Facing::Left},
    AnimalType{"Sapi", "sfx/hewan/sapi", {-63, 29}, Facing::Left},
};

constexpr int kStageOrder = 2;
constexpr int kHintOrder = 5;
constexpr int kClothesTag = 1;
constexpr int kColourHintTag = 99;

std::string picture(std::string_view name) { return concat("SceneGame1Warna/", name, ".png"); }

Action hopAlong(float seconds, Vec2 way, int hops) {
  return spawn(moveBy(seconds, way), jumpBy(seconds, {}, 20, hops));
}

}  // namespace

const std::array<SceneGame1Warna::ColourButton, 7> SceneGame1Warna::kColourButtons{{
    {"ButtonWarna1Merah1", {152, 665}, &SceneGame1Warna::ButtonWarna1MerahCallback},
    {"ButtonWarna2Jingga1", {272, 713}, &SceneGame1Warna::ButtonWarna2JinggaCallback},
    {"ButtonWarna3Kuning1", {392, 713}, &SceneGame1Warna::ButtonWarna3KuningCallback},
    {"ButtonWarna4Hijau1", {512, 713}, &SceneGame1Warna::ButtonWarna4HijauCallback},
    {"ButtonWarna5Biru1", {632, 713}, &SceneGame1Warna::ButtonWarna5BiruCallback},
    {"ButtonWarna6Nila1", {752, 713}, &SceneGame1Warna::ButtonWarna6NilaCallback},
    {"ButtonWarna7Ungu1", {872, 665}, &SceneGame1Warna::ButtonWarna7UnguCallback},
}};

ScenePtr SceneGame1Warna::scene() {
  return present(std::make_shared<SceneGame1Warna>(), {.name = "SceneGame1Warna"});
}

void SceneGame1Warna::build() {
  addSprite(*this, "SceneGame1Warna/BGGame1Warna.jpg", kScreenCentre);
  addSprite(*this, picture("Dudukan"), {512, 218}, kStageOrder);
  const std::vector lights{picture("LampuPanggung_01"), picture("LampuPanggung_02")};
  addSprite(*this, lights.front(), {512, 132}).run(loopFrames(lights));
}

void SceneGame1Warna::addButtons(Menu& menu) {
  // The callback keeps a reference to the table's entry. The table is static, so the entry is
  // still there when the button is pressed.
  for (const ColourButton& colour : kColourButtons) {
    addButton(menu, picture(colour.image), colour.place,
              [this, &colour] { (this->*colour.pressed)(); });
  }
}

void SceneGame1Warna::playOpening() {
  frozen = true;
  scheduleUpdate();
  after(2, [this] { narasi(); });
  after(1, [this] { spawnHewan(); });
}

void SceneGame1Warna::playClosing() {
  frozen = true;
  closeThroughInterstitial([this] { afterClosing(); });
}

void SceneGame1Warna::narasi() {
  constexpr float kNarrationSeconds = 1.5f;
  playSound("sfx/quest_bermain_warna");
  after(kNarrationSeconds, [this] { afterOpening(); });
  for (const WaitingPlace& place : places_) {
    Sprite& hint = addSprite(*this, "help.png", place.position + Vec2{0, 200}, kHintOrder);
    hint.setTag(place.hintTag);
    hint.setVisible(false);
    hint.run(repeatForever(sequence(moveBy(1, {0, 100}), moveBy(1, {0, -100}))));
    // Runs beside the bobbing, since a sequence would never get past an endless loop. The hint
    // appears after 1.5 s, when afterOpening is due as well.
    hint.run(sequence(delay(kNarrationSeconds), show()));
  }
}

// One sprite tours the buttons. It is moved while transparent and spends 0.3 + 0.4 + 0.4 = 1.1 s
// at each, so a round of seven takes 7.7 s. The flag keeps masukTengah from adding a second one.
void SceneGame1Warna::addColourHint() {
  colourHintShown = true;
  std::vector<Action> visits;
  visits.reserve(kColourButtons.size());
  for (const ColourButton& colour : kColourButtons) {
    visits.push_back(
        sequence(place(colour.place - Vec2{0, 75}), fadeIn(0.3f), delay(0.4f), fadeOut(0.4f)));
  }
  Sprite& hint = addSprite(*this, "help.png", {}, kHintOrder);
  hint.setFlippedY(true);
  hint.setOpacity(0);
  hint.setTag(kColourHintTag);
  hint.run(repeatForever(sequence(std::move(visits))));
}

// The colour hint comes only after the places' hints have gone, and takes over the left one's tag.
void SceneGame1Warna::removeHints() {
  for (const WaitingPlace& place : places_) {
    if (Node* hint = childByTag(place.hintTag)) hint->removeFromParent();
  }
}

void SceneGame1Warna::spawnHewan() {
  for (WaitingPlace& place : places_) {
    if (place.type == kNoType) bringIn(place);
  }
  exchanging_ = false;
  // An animal sent off in the present swap survives this call: the newcomer lands about 1 s after
  // the tap, while the other hops on until about 2.5 s. It has to wait for a later landing.
  deleteSprite();
}

void SceneGame1Warna::bringIn(WaitingPlace& place) {
  // Draws again until the type is at neither place nor on the seat. That rules out at most three
  // of the nine, so the loop ends; with three types or fewer in the table it might not.
  int drawn = kNoType;
  do {
    drawn = randomInt(0, std::ssize(kTypes) - 1);
  } while (drawn == places_[0].type || drawn == places_[1].type || drawn == centreType);
  place.type = drawn;

  const AnimalType& type = kTypes[drawn];
  Sprite& body = addSprite(*this, picture(concat(type.name, "Utuh")), place.position - place.wayIn,
                           kStageOrder);
  body.setAnchor({0.5f, 0});
  body.setTag(place.role);
  body.run(hopAlong(1.25f, place.wayIn, 8));

  const auto clothes = makeSprite(picture(concat(type.name, "Baju")));
  clothes->setTag(kClothesTag);
  GlobalVar::addChildFromParent(clothes, body, true);
  clothes->shift(type.clothesOffset);
  animals.push_back({&body, clothes.get(), drawn, body.position().x});
}

// Every animal looks the way it moves.
void SceneGame1Warna::update() {
  for (auto& [body, clothes, type, lastX] : animals) {
    const float x = body->position().x;
    // A hop on the spot leaves x alone, so the animal keeps looking the way it last moved.
    if (x == lastX) continue;
    // "Kelinci" is drawn facing left, so when it comes in from the left it is mirrored and its
    // clothes offset of 5 becomes -5. Flipping the body turns just its own picture, hence the
    // separate flip and place for the clothes.
    const bool mirrored = (x > lastX ? Facing::Right : Facing::Left) != kTypes[type].drawn;
    body->setFlippedX(mirrored);
    clothes->setFlippedX(mirrored);
    clothes->setPosition(body->contentSize().centre() +
                         kTypes[type].clothesOffset * Vec2{mirrored ? -1.0f : 1.0f, 1});
    lastX = x;
  }
}

void SceneGame1Warna::touchBegan(Vec2 point) {
  const auto tapped = std::ranges::find_if(animals, [point](const Animal& animal) {
    const int role = animal.body->tag();
    return (role == WaitingLeft || role == WaitingRight) &&
           animal.body->boundingBox().contains(point);
  });
  if (exchanging_ || tapped == animals.end()) return;

  exchanging_ = true;
  removeHints();
  if (const Animal* seated = seatedAnimal()) {
    keluarArea(*seated->body, *tapped->body);
  } else {
    masukTengah(*tapped->body);
  }
}

void SceneGame1Warna::masukTengah(Sprite& body) {
  if (!colourHintShown) addColourHint();
  // An animal can be tapped while it is still hopping in, and the rest of that walk would add
  // itself to the jump.
  body.stopAllActions();
  // The tag gives the index, 1 - 1 = 0 for the left and 2 - 1 = 1 for the right, so this must come
  // before the tag becomes Seated, which would point past the end. Emptying the place is what
  // makes spawnHewan refill it.
  centreType = std::exchange(places_[body.tag() - WaitingLeft].type, kNoType);
  playSound("sfx/jump");
  body.run(sequence(jumpTo(0.5f, centrePos, 75, 1), [this] { spawnHewan(); }));
  body.setTag(Seated);
  pressCount = 0;
}

void SceneGame1Warna::keluarArea(Sprite& seated, Sprite& next) {
  // Comes first, so that seatedAnimal no longer finds this one when the next takes the Seated tag.
  seated.setTag(Leaving);
  const Vec2 wayOut{randomInt(1, 2) == 1 ? 1000.0f : -1000.0f, 0};
  seated.run(sequence(
      spawn(scaleTo(0.5f, 0.85f), jumpBy(0.5f, {0, -100}, 75, 1)),
      [this, &next] { masukTengah(next); }, hopAlong(2, wayOut, 16), [this] { setTagLast(); }));
  // The delay is half of the 0.5 s jump. The order drops from 2 to 1, below the seat's 2.
  seated.run(sequence(delay(0.25f), lowerOrder));
}

// After quick swaps, two animals can be on their way out at once, so a body that still has actions
// is passed over. Removal is left to deleteSprite.
void SceneGame1Warna::setTagLast() {
  for (const Animal& animal : animals) {
    if (animal.body->tag() == Leaving && !animal.body->hasRunningActions()) {
      animal.body->setTag(Gone);
    }
  }
}

void SceneGame1Warna::deleteSprite() {
  std::erase_if(animals, [](const Animal& animal) {
    if (animal.body->tag() != Gone) return false;
    animal.body->removeFromParent();
    return true;
  });
}

void SceneGame1Warna::pressColour(Rgb tint, std::string_view sound) {
  constexpr int kPressesUntilItCalls = 3;
  constexpr float kHopSeconds = 0.35f;
  if (frozen) return;
  playSound(sound);
  const Animal* seated = seatedAnimal();
  if (seated == nullptr) return;

  // The equality makes the voice come once per stay on the seat: on the third press, and not on
  // the fourth or later. masukTengah sets the count back.
  if (++pressCount == kPressesUntilItCalls) playSound(kTypes[seated->type].voice);
  // The tag is Seated from take-off, so a press can come in mid-jump. It then tints the clothes
  // without adding a hop.
  if (!seated->body->hasRunningActions()) seated->body->run(jumpBy(kHopSeconds, {}, 50, 1));
  seated->clothes->setColor(tint);
  removeHints();
  frozen = true;
  after(kHopSeconds, [this] { unfreeze(); });
  playSound("sfx/pop");
}

// Null while the seat is empty. The pointer leads into the vector, so use it before bringIn or
// deleteSprite changes the list.
const SceneGame1Warna::Animal* SceneGame1Warna::seatedAnimal() const {
  const auto found = std::ranges::find_if(
      animals, [](const Animal& animal) { return animal.body->tag() == Seated; });
  return found == animals.end() ? nullptr : &*found;
}

}  // namespace kobumi
