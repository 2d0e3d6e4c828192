/*
 * Runs the round of eggs that both games share. startPlay() lays the first egg and starts a chain
 * of timers that lays the rest. While an egg is tagged InTheAir, catchEggs() may stop it and hand
 * it to keep(), or pecahTelur() breaks it after its fall. Broken eggs fade and are hidden, and
 * hapusTelur() sweeps the hidden ones from the list.
 */
#include "games/HenHouse.h"

#include <algorithm>

#include "runtime/RuvoAudio.h"
#include "runtime/RuvoRes.h"

namespace kobumi {
namespace {

constexpr std::array kPigeonXs{119.0f, 329.0f, 534.0f, 722.0f, 908.0f};
constexpr float kPerchHeight = 525;
// It sits right above the basket, so its egg would teach nothing.
constexpr int kMiddlePigeon = 2;

constexpr float kLeftmost = 114;
constexpr float kRightmost = 910;

// A caught egg moves to this lower order, so that the basket is drawn over it.
constexpr int kBehindBasket = 1;
constexpr int kBasketOrder = 2;
constexpr int kPigeonOrder = 3;

}  // namespace

void HenHouse::build() {
  addPigeons();
  addSprite(*this, "SceneGame2TangkapTelur/Awan.png", {512, 651});
  addSprite(*this, "SceneGame2TangkapTelur/BGGame2tangkaptelur.jpg", kScreenCentre);
  addSprite(*this, "SceneGame2TangkapTelur/Pancikan.png", {512, 630});
  basket = &addSprite(*this, "SceneGame2TangkapTelur/Keranjang.png", {512, 165}, kBasketOrder);
  addSprite(*this, "SceneGame2TangkapTelur/FGGame2TangkapTelur.png", {512, 102});
  addPanels();
}

void HenHouse::addPigeons() {
  for (std::size_t i = 0; i < pigeons_.size(); ++i) {
    pigeons_[i] = &addSkeleton(*this, "udara/dara/skeleton", 0.2f, {kPigeonXs[i], kPerchHeight},
                               kPigeonOrder);
    pigeons_[i]->setAnimation(0, "stop", true);
    // Each in its own time, or the five would move as one.
    pigeons_[i]->run(sequence(delay(1.5f * randomUnit()), [this, i] { actioner(i); }));
  }
}

void HenHouse::actioner(std::size_t pigeon) {
  pigeons_[pigeon]->clearTracks();
  pigeons_[pigeon]->setToSetupPose();
  pigeons_[pigeon]->setAnimation(0, "Idle", true);
}

void HenHouse::playOpening() {
  frozen = true;
  after(1.85f, [this] { narasi(); });
}

void HenHouse::narasi() {
  playSound("sfx/quest_bermain_menangkap_telur");
  after(narrationSeconds_, [this] { afterOpening(); });
}

void HenHouse::startPlay() {
  frozen = false;
  bertelur();
  penelur();
  schedule("hapusTelur", 0.1f, [this] { hapusTelur(); });
  startCountdown();
}

Sprite& HenHouse::layEgg() {
  int pigeon = lastPigeon;
  while (pigeon == lastPigeon || (tutorial && pigeon == kMiddlePigeon)) pigeon = randomInt(0, 4);
  lastPigeon = pigeon;

  const Vec2 nest = pigeons_[static_cast<std::size_t>(pigeon)]->position();
  Sprite& egg = addSprite(*this, kEggImage, nest, kBasketOrder);
  egg.setScale(0);
  egg.setTag(InTheAir);
  eggs.push_back(&egg);
  playSound("sfx/telur");
  return egg;
}

void HenHouse::bertelur() {
  // Half a second of growing and two of falling, from 525 to 125, end at 2.5 seconds; the check
  // for a broken egg follows just after.
  layEgg().run(sequence(scaleTo(0.5f, 1), moveBy(2, {0, -400})));
  after(2.55f, [this] { pecahTelur(); });
}

void HenHouse::penelur() {
  after(layInterval, [this] {
    bertelur();
    penelur();
  });
  // Shortens the next wait, not the one just set: 3.75, 3.6, 3.45 and so on, down to 1 second.
  layInterval = std::max(1.0f, layInterval - 0.15f);
}

void HenHouse::pecahTelur() {
  for (Sprite* egg : eggs) {
    // An egg with actions left is still falling, so the check made for one egg passes over later
    // ones.
    if (egg->tag() != InTheAir || egg->hasRunningActions()) continue;
    egg->setTag(Used);
    RuvoRes::initSprite(*egg, "SceneGame2TangkapTelur/TelurPecah.png", false);
    egg->run(sequence(fadeOut(1), hide()));
    minus2(egg->position());
  }
}

void HenHouse::slideBasketTo(float x) {
  basket->setPosition({std::clamp(x, kLeftmost, kRightmost), basket->position().y});
}

void HenHouse::catchEggs() {
  const Vec2 corner = basket->position() - basket->contentSize().centre();
  const Rect inside = Rect::at(corner + Vec2{50, 0}, {128, 60});
  // With the basket at 165 the rim is 180; an egg whose position is at or below that has come too
  // low to be caught.
  const float rim = basket->position().y + 15;
  for (Sprite* egg : eggs) {
    if (egg->tag() != InTheAir || egg->position().y <= rim) continue;
    if (!egg->boundingBox().intersects(inside)) continue;
    egg->setZOrder(kBehindBasket);
    egg->stopAllActions();
    // Its actions are gone, so keep() must change its tag, or pecahTelur() would take it for an
    // egg that has landed. It must not add to `eggs` or erase from it, as the loop is walking it.
    keep(*egg);
  }
}

Vec2 HenHouse::placeInBasket() { return {randomPoints(-50, 50), 30}; }

void HenHouse::playPlusSound() {
  playSound("sfx/pop");
  playSound("sfx/cringVeryShort");
}

}  // namespace kobumi
