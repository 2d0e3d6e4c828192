#include "harness/CatchingPlayers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/Director.h"
#include "harness/Sight.h"
#include "runtime/GlobalVar.h"

namespace kobumi::harness {
namespace {

// The tag of a falling egg, a free dragonfly and a good fish.
constexpr int kWanted = 1;

bool isOnScreen(Vec2 point) {
  return Rect{0, 0, GlobalVar::winSize.x, GlobalVar::winSize.y}.contains(point);
}

// Oldest first.
std::vector<Sight> wanted(std::string_view what) {
  std::vector<Sight> sights = findAll(what);
  std::erase_if(sights, [](const Sight& sight) {
    return sight.tag != kWanted || !isOnScreen(sight.box.centre());
  });
  return sights;
}

// How far the next egg that is still above the basket lies to the right of it.
std::optional<float> wayToNextEgg(Vec2 basket) {
  for (const Sight& egg : wanted("TelurDara")) {
    if (egg.position.y > basket.y + 15) return egg.position.x - basket.x;
  }
  return std::nullopt;
}

// Near enough to swim under a net that is thrown now.
bool isBadFishNear(Vec2 target) {
  return std::ranges::any_of(findAll("laut/"), [target](const Sight& fish) {
    return fish.tag != kWanted && (fish.box.centre() - target).length() < 250;
  });
}

}  // namespace

bool CatchingPlayer::passTutorial() {
  const bool passed = playUntil([] { return see("PanelWaktu").position.y < 1116; });
  rest();
  return passed;
}

void EggPlayer::takeTurn() {
  const Vec2 basket = see("Keranjang").position;
  if (const auto way = wayToNextEgg(basket)) {
    carry(basket, basket + Vec2{*way, 0});
  } else {
    rest();
  }
}

void ArrowEggPlayer::takeTurn() {
  const float way = wayToNextEgg(see("Keranjang").position).value_or(0);
  if (std::abs(way) > 40) {
    press(see(way < 0 ? "ButtonPrev1" : "ButtonNext1").position);
  } else {
    rest();
  }
}

void DragonflyPlayer::takeTurn() {
  constexpr Vec2 kToRing{0, 75};
  const Vec2 net = see("JaringBelakang").position;
  const std::vector<Sight> dragonflies = wanted("capung/skeleton");
  if (!dragonflies.empty()) {
    const Sight nearest = std::ranges::min(dragonflies, {}, [&](const Sight& dragonfly) {
      return (dragonfly.box.centre() - kToRing - net).length();
    });
    carry(net, nearest.box.centre() - kToRing);
  } else if (find("HELPER2")) {
    carry(net, {net.x, 0});
  } else {
    rest();
  }
}

// Watches a fish for a step to see how it swims, and aims where it will be when the net closes.
void FishPlayer::takeTurn() {
  const std::vector<Sight> before = wanted("laut/");
  rest();
  const std::vector<Sight> now = wanted("laut/");
  if (now.empty() || before.empty() || now.front().node != before.front().node) return;

  const Vec2 velocity = (now.front().position - before.front().position) / Director::kStep;
  const Vec2 cannon = see("MeriamPoros").position;
  const Vec2 fish = now.front().box.centre();
  const auto secondsTo = [&](Vec2 point) { return 0.3f + (point - cannon).length() / 1500; };
  const float seconds = secondsTo(fish + velocity * secondsTo(fish));
  const Vec2 target = fish + velocity * seconds - Vec2{0, 20};
  if (!isOnScreen(target) || isBadFishNear(target)) return;
  app_.tap(target);
  // A child throws no faster than this, and it is long enough to see what came of it.
  app_.wait(seconds + 0.1f);
}

}  // namespace kobumi::harness
