/*
 * Moves a hand net among insects that cross the screen both ways. Catches come from two sides:
 * dragTo tests the insects whenever the net is dragged, and cekTangkap tests them on a timer for a
 * net at rest. Both end in catchInsect, which scores and hides the insect, and hapusHewan later
 * takes the hidden ones off `hewanList`. The tutorial goes from teachCatching through dragTo to
 * teachDodging and finishTutorial, which calls afterOpening a second time to begin the real play.
 */
#include "games/SceneGame3TangkapCapung.h"

#include <algorithm>

#include "runtime/RuvoAudio.h"

namespace kobumi {
namespace {

constexpr std::string_view kCatchPointer = "HELPER";
constexpr std::string_view kDodgePointer = "HELPER2";
constexpr std::string_view kTutorialButterfly = "HELPER3";

// An insect's time scale also marks which way it flies.
constexpr float kFliesLeft = 1.0f;
// Too close to 1 to be noticed in the animation. cekTangkap compares it with ==, so an insect's
// time scale must come from these two constants.
constexpr float kFliesRight = 0.99f;

constexpr float kLeftStart = -300;
constexpr float kRightStart = 1324;
// Long enough to leave the screen on the far side: -300 + 1764 = 1464 going right, 1324 - 1764 =
// -440 going left.
constexpr float kCrossing = 1764;
constexpr float kCrossingSeconds = 7;

constexpr Vec2 kBagOffset{90, 0};
// From the back net's lower left corner.
constexpr Rect kHoop{55, 180, 20, 50};

Tween flutter(float rise) { return jumpBy(kCrossingSeconds, {0, rise}, 40, 4); }

// A mouse can be dragged out of the window, and a net left there could never be picked up again.
Vec2 keptOnScreen(Vec2 point) {
  const Vec2 low = atLeftEdge({});
  const Vec2 high = atRightEdge(kDesignArea.corner());
  return {std::clamp(point.x, low.x, high.x), std::clamp(point.y, low.y, high.y)};
}

}  // namespace

ScenePtr SceneGame3TangkapCapung::scene() {
  return present(std::make_shared<SceneGame3TangkapCapung>(), {.name = "SceneGame3TangkapCapung"});
}

void SceneGame3TangkapCapung::build() {
  addSprite(*this, "SceneGame3TangkapCapung/BGGame3TangkapCapung.jpg", kScreenCentre);
  addSprite(*this, "SceneGame3TangkapCapung/Awan.png", {512, 647});
  jaringBelakang = &addSprite(*this, "SceneGame3TangkapCapung/JaringBelakang.png", {784, 337});
  jaringDepan = &addSprite(*jaringBelakang, "SceneGame3TangkapCapung/JaringDepan.png",
                           jaringBelakang->contentSize().centre() + kBagOffset);
  addPanels();
}

void SceneGame3TangkapCapung::playOpening() {
  frozen = true;
  after(1.75f, [this] { narasi(); });
}

void SceneGame3TangkapCapung::narasi() {
  playSound("sfx/quest_bermain_menangkap_capung");
  after(2.3f, [this] { narasiAdd(); });
}

void SceneGame3TangkapCapung::afterOpening() {
  frozen = false;
  if (tutorial) {
    teachCatching();
  } else {
    startPlay();
  }
  schedule("cekTangkap", 0.1f, [this] { cekTangkap(); });
}

void SceneGame3TangkapCapung::startPlay() {
  // With a crossing of 7 s, a new insect each 0.45 s makes about 15 in flight at once, less those
  // caught.
  schedule("spawnHewan", 0.45f, [this] { spawnHewan(); });
  schedule("hapusHewan", 0.1f, [this] { hapusHewan(); });
  RuvoAudio::playEffectLoop("sfx/loop_capung", false);
  startCountdown();
}

void SceneGame3TangkapCapung::playPlusSound() { playSound("sfx/hit"); }

// The insects

Skeleton& SceneGame3TangkapCapung::addInsect(Insect kind, Vec2 position) {
  Skeleton& insect = addSkeleton(
      *this, kind == Dragonfly ? "udara/capung/skeleton" : "udara/kupu/skeleton", 0.18f, position);
  insect.setAnimation(0, "Idle", true);
  insect.setTimeScale(kFliesRight);
  insect.setTag(kind);
  hewanList.push_back(&insect);
  return insect;
}

void SceneGame3TangkapCapung::spawnHewan() {
  const auto kind = static_cast<Insect>(randomInt(Dragonfly, Butterfly));
  const bool fliesLeft = randomInt(1, 2) == 1;
  const float height = randomPoints(150, 560);
  const float drift = randomPoints(-150, 150);
  const float rise = randomPoints(-20, 20);

  Skeleton& insect = addInsect(kind, {fliesLeft ? kRightStart : kLeftStart, height});
  if (fliesLeft) {
    insect.setScale({-1, 1});
    insect.setTimeScale(kFliesLeft);
  }
  const Vec2 travel{fliesLeft ? -kCrossing : kCrossing, drift};
  // The two moves add up, so the insect ends at its starting height plus `drift` plus `rise`.
  // Hiding it at the end is what lets hapusHewan clear away one that was never caught.
  insect.run(sequence(spawn(moveBy(kCrossingSeconds, travel), flutter(rise)), hide()));
}

// The insect stays in the list, because callers may be looping over it. The Spent tag matches
// neither case in catchInsect, so a second hit before hapusHewan comes round scores nothing.
void SceneGame3TangkapCapung::spend(Node& insect) {
  insect.setTag(Spent);
  insect.setVisible(false);
}

// The net

bool SceneGame3TangkapCapung::grab(Vec2 point) {
  const Rect bag = jaringBelakang->toParent()(jaringDepan->boundingBox());
  if (!jaringBelakang->boundingBox().contains(point) && !bag.contains(point)) return false;
  // Without this the first drag would be compared with where an earlier one ended, and might turn
  // the net the wrong way.
  lastNetX = jaringBelakang->position().x;
  removeHint(kCatchPointer);
  return true;
}

void SceneGame3TangkapCapung::dragTo(Vec2 point) {
  const Vec2 net = keptOnScreen(point);
  jaringBelakang->setPosition(net);
  if (net.x != lastNetX) turnNet(net.x > lastNetX);
  lastNetX = net.x;

  // Until startPlay nothing clears the list, so the tutorial's dragonfly stays at its front. Once
  // it is Spent, the last test takes over: the pointer must be there, which means the butterfly
  // has arrived, and the net must be more than 200 below the height of the catch. After a catch at
  // 500 it has to get below 300.
  if (!tutorial) {
    for (Skeleton* insect : hewanList) {
      if (isInHoop(*insect)) catchInsect(*insect);
    }
  } else if (Skeleton& first = *hewanList.front(); first.tag() == Dragonfly && isInHoop(first)) {
    catchInsect(first);
    teachDodging();
  } else if (childByName(kDodgePointer) != nullptr && static_cast<float>(catchY) - net.y > 200) {
    finishTutorial();
  }
}

// The pictures open to the left, with the bag trailing behind.
void SceneGame3TangkapCapung::turnNet(bool toTheRight) {
  // Flipping turns the pictures but not the place of a child, so the bag is moved by hand from 90
  // right of the centre to 90 left of it.
  jaringBelakang->setFlippedX(toTheRight);
  jaringDepan->setFlippedX(toTheRight);
  jaringDepan->setPosition(jaringBelakang->contentSize().centre() +
                           (toTheRight ? -kBagOffset : kBagOffset));
}

bool SceneGame3TangkapCapung::isInHoop(const Skeleton& insect) const {
  return insect.boundingBox().intersects(jaringBelakang->toParent()(kHoop));
}

void SceneGame3TangkapCapung::cekTangkap() {
  if (tutorial) return;
  // A flipped net faces right and so meets the insects that fly left, and the other way round.
  // Those that come from behind are caught just by dragging.
  const float oncoming = jaringBelakang->isFlippedX() ? kFliesLeft : kFliesRight;
  for (Skeleton* insect : hewanList) {
    if (insect->timeScale() == oncoming && isInHoop(*insect)) catchInsect(*insect);
  }
}

void SceneGame3TangkapCapung::catchInsect(Skeleton& insect) {
  if (insect.tag() == Dragonfly) tambah10(insect.position());
  if (insect.tag() == Butterfly) minus2(insect.position());
  spend(insect);
}

// The tutorial

// The net cannot be moved until the insect has arrived.
Skeleton& SceneGame3TangkapCapung::flyInAndHover(Insect kind, float height, float seconds,
                                                 float distance, Callback arrived) {
  frozen = true;
  letGo();
  Skeleton& insect = addInsect(kind, {kLeftStart, height});
  // The flutter loops for good beside the flight, so the insect goes on hovering after it has
  // arrived. The net is freed before `arrived` shows the pointer.
  insect.run(repeatForever(flutter(0)));
  insect.run(sequence(
      moveBy(seconds, {distance, 0}), [this] { unfreeze(); }, std::move(arrived)));
  return insect;
}

void SceneGame3TangkapCapung::showDrag(std::string_view name, float size, Vec2 target) {
  const Vec2 net = jaringBelakang->position();
  addPointer(name, net, size)
      .run(repeatForever(sequence(place(net), delay(0.75f), moveTo(1, target), delay(0.75f))));
}

void SceneGame3TangkapCapung::teachCatching() {
  flyInAndHover(Dragonfly, 560, 3, 756, [this](Node& dragonfly) {
    showDrag(kCatchPointer, 0.7f, dragonfly.position() - Vec2{0, 30});
  });
}

// The butterfly comes in at the net's own height, so the net is in its way. The pointer leads 350
// down, well past the 200 that dragTo asks for.
void SceneGame3TangkapCapung::teachDodging() {
  const Vec2 net = jaringBelakang->position();
  catchY = static_cast<int>(net.y);
  Skeleton& butterfly = flyInAndHover(Butterfly, net.y, 2.5f, 656, [this, net] {
    showDrag(kDodgePointer, 1, net - Vec2{0, 350});
  });
  butterfly.setName(kTutorialButterfly);
}

void SceneGame3TangkapCapung::finishTutorial() {
  frozen = true;
  letGo();
  removeHint(kDodgePointer);
  Node& butterfly = *childByName(kTutorialButterfly);
  butterfly.run(sequence(moveBy(4.5f, {1050, butterfly.position().y}), spend));
  endTutorial(1);
  run(sequence(delay(2), PlayEffect::create("sfx/quest_bermain_menangkap_capungadd"), delay(2),
               [this] { afterOpening(); }));
}

}  // namespace kobumi
