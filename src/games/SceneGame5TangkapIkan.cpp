/*
 * Runs a timed round in which a tap above the sea floor throws one net, and the net is judged only
 * after it has landed. playOpening() leads through narasi() to afterOpening(), which starts either
 * the lesson or the clock, the spawning and the clean-up. The lesson's catch leads to narasi()
 * again, this time on the way to the timed game. throwNet() closes input until its net lands, and
 * cekTangkap() then looks for an animal under it. Tags hold how far nets and animals have come,
 * and hidden ones are left for hapusIkan() to clear.
 */
#include "games/SceneGame5TangkapIkan.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/GlobalVar.h"
#include "runtime/RuvoAudio.h"

namespace kobumi {
namespace {

// The tags of animals and of nets.
enum AnimalState : int { Good = 1, Bad, Caught };
// A net turns from Thrown to Tested when cekTangkap() judges it, so it cannot score again while it
// fades or blinks.
enum NetState : int { Thrown = 1, Tested };

enum class Facing { Left, Right, Front };

struct SeaKind {
  std::string_view name;
  float scale;
  AnimalState group;
  Facing faces;
};

// "Fish names". The good kinds come first.
constexpr std::array namaIkan{
    SeaKind{.name = "cumi", .scale = 0.27f, .group = Good, .faces = Facing::Front},
    SeaKind{.name = "badut", .scale = 0.15f, .group = Good, .faces = Facing::Left},
    SeaKind{.name = "kuda_laut", .scale = 0.27f, .group = Good, .faces = Facing::Right},
    SeaKind{.name = "bintang_laut", .scale = 0.2f, .group = Good, .faces = Facing::Front},
    SeaKind{.name = "gurita", .scale = 0.35f, .group = Bad, .faces = Facing::Right},
    SeaKind{.name = "belut", .scale = 0.2f, .group = Bad, .faces = Facing::Right},
    SeaKind{.name = "hiu", .scale = 0.4f, .group = Bad, .faces = Facing::Right},
    SeaKind{.name = "lumba", .scale = 0.4f, .group = Bad, .faces = Facing::Left},
};
// Must stay the index of the last Good entry, since drawKind() takes 0 to 3 as good and anything
// above as bad.
constexpr int kLastGoodKind = 3;
constexpr int kLastKind = namaIkan.size() - 1;
constexpr const SeaKind& kSquid = namaIkan[0];

struct Warning {
  const SeaKind& kind;
  Vec2 place;
};

constexpr std::array kLesson{
    Warning{namaIkan[5], {200, 450}},
    Warning{namaIkan[6], {512, 450}},
    Warning{namaIkan[7], {812, 450}},
};

constexpr std::string_view kPointer = "HELPER";

constexpr float kLeftStart = -300;
constexpr float kRightStart = 1324;
constexpr float kCrossing = 1700;

// Taps must be higher than this.
constexpr float kSeaFloor = 222;
constexpr float kOpenNetScale = 0.85f;
// What a net catches, from where it was thrown to.
constexpr Rect kNetBox{-39, 0, 85, 80};

constexpr int kNetOrder = 1;
constexpr int kCannonOrder = 2;
constexpr int kFrontOrder = 3;

// Good twice in three times.
const SeaKind& drawKind() {
  // 4 of the 8 kinds are bad, and one bad draw in three is replaced by a good one, which leaves
  // 1/2 * 2/3 = 1/3 bad.
  int kind = randomInt(0, kLastKind);
  const bool secondChance = randomInt(1, 3) == 3;
  if (kind > kLastGoodKind && secondChance) kind = randomInt(0, kLastGoodKind);
  return namaIkan[static_cast<std::size_t>(kind)];
}

Skeleton& addAnimal(Node& sea, const SeaKind& kind, Vec2 position, int zOrder = 0) {
  Skeleton& animal = addSkeleton(sea, concat("laut/", kind.name, "/skeleton"), 1, position, zOrder);
  animal.setAnimation(0, "Idle", true);
  animal.setScale(kind.scale);
  animal.setTag(kind.group);
  return animal;
}

// The box that catches lies above the tap. This anchor makes the picture end its spin right on
// that box, so that what the net is seen to cover is what it gets.
Vec2 anchorOverNetBox(const Sprite& net, float turn) {
  // The inverse takes the box's centre back into the net's own unturned, unscaled measure. Without
  // a turn, (3.5, 40) / 0.85 is about (4.1, 47.1); for a picture 200 wide that is (0.02, 0.24) of
  // its side, taken off the centre anchor. The width serves for both axes, and the floor of 1
  // prevents a division by zero.
  const Transform landed = Transform::of({}, turn, {kOpenNetScale, kOpenNetScale});
  const float side = std::max(1.0f, net.contentSize().width);
  return kCentreAnchor - landed.inverse()(kNetBox.centre()) / side;
}

// The node must already have its final scale, because that is read here as the size to grow to.
void popUpForAWhile(Node& node, float wait) {
  const Vec2 size = node.scale();
  node.setScale(0);
  node.run(sequence(delay(wait), easeBackOut(scaleTo(0.25f, size)), delay(3),
                    easeBackIn(scaleTo(0.25f, 0)), removeSelf()));
}

}  // namespace

ScenePtr SceneGame5TangkapIkan::scene() {
  return present(std::make_shared<SceneGame5TangkapIkan>(), {.name = "SceneGame5TangkapIkan"});
}

void SceneGame5TangkapIkan::build() {
  addSprite(*this, "SceneGame5TangkapIkan/BGGame5.jpg", kScreenCentre);
  meriam = &addSprite(*this, "SceneGame5TangkapIkan/Meriam.png", {512, 230}, kCannonOrder);
  GlobalVar::setAnchor(*meriam, {0.5f, 0.35f});
  // The cannon's axle covers its pivot.
  const auto meriamPoros = makeSprite("SceneGame5TangkapIkan/MeriamPoros.png");
  addChild(meriamPoros, kFrontOrder).setPosition({512, 186});
  addPanels(kFrontOrder);
}

void SceneGame5TangkapIkan::playOpening() {
  frozen = true;
  RuvoAudio::playEffectLoop("sfx/air", false);
  after(2, [this] { narasi(); });
}

void SceneGame5TangkapIkan::narasi() {
  if (tutorial) {
    playSound("sfx/quest_bermain_menangkap_ikan");
    after(3, sequence(RuvoAudio::stopAllEffects, [this] { afterOpening(); }));
  } else {
    playSound("sfx/bersiap");
    after(4.5f, [this] { afterOpening(); });
  }
}

void SceneGame5TangkapIkan::afterOpening() {
  frozen = false;
  if (tutorial) {
    teachCatching();
    return;
  }
  startCountdown();
  schedule("spawnIkan", 2, [this] { spawnIkan(); });
  schedule("hapusIkan", 0.1f, [this] { hapusIkan(); });
}

void SceneGame5TangkapIkan::timeUp() {
  for (Sprite* net : jaringList) {
    net->stopAllActions();
    net->setVisible(false);
  }
  TimedGame::timeUp();
}

void SceneGame5TangkapIkan::playPlusSound() { playSound("sfx/cringVeryShort"); }

void SceneGame5TangkapIkan::playMinusSound() { playSound(concat("sfx/oo", randomInt(1, 2))); }

// The animals

void SceneGame5TangkapIkan::spawnIkan() {
  const SeaKind& kind = drawKind();
  const bool swimsRight = randomInt(1, 2) == 1;
  const float height = randomPoints(350, 500);
  const float drift = randomPoints(-100, 100);

  Skeleton& animal = addAnimal(*this, kind, {swimsRight ? kLeftStart : kRightStart, height});
  if (kind.faces == (swimsRight ? Facing::Left : Facing::Right)) {
    // A negative x scale mirrors: badut looks left, so it gets -0.15 when it swims right.
    animal.setScale({-kind.scale, kind.scale});
  }
  // From -300 the swim ends at x = 1400, from 1324 at -376. It ends in hide() rather than
  // removeSelf() because `ikanList` still holds the pointer.
  animal.run(sequence(moveBy(7, {swimsRight ? kCrossing : -kCrossing, drift}), hide()));
  ikanList.push_back(&animal);
}

void SceneGame5TangkapIkan::hapusIkan() {
  removeHidden(ikanList);
  removeHidden(jaringList);
}

// The cannon and its nets

void SceneGame5TangkapIkan::touchBegan(Vec2 point) {
  if (point.y <= kSeaFloor) return;
  const Vec2 offset = point - meriam->position();
  const int across = static_cast<int>(std::abs(offset.x));
  const int up = static_cast<int>(std::abs(offset.y));
  const auto distance =
      static_cast<float>(std::sqrt(static_cast<double>(across * across + up * up)));
  // A tap on the pivot has no direction.
  if (distance > 0) {
    // The turn follows the sine of the tap's height and not the true angle: 10 straight above the
    // pivot, 100 level with it, and about 36 for 100 across and 100 up (100 - 9000 / 141.4). A tap
    // to the left gets the mirrored turn, here about 324.
    const float angle = 100 - static_cast<float>(up * 90) / distance;
    meriam->setRotation(offset.x < 0 ? 360 - angle : angle);
  }
  throwNet(point, distance);
}

void SceneGame5TangkapIkan::throwNet(Vec2 target, float distance) {
  const float seconds = 0.2f + 0.5f * distance / 777.7f;
  const float turn = distance * 0.5f;

  frozen = true;
  playSound("sfx/lempar");
  Sprite& net = addSprite(*this, "SceneGame5TangkapIkan/jaring.png", meriam->position(), kNetOrder);
  net.setAnchor(anchorOverNetBox(net, turn));
  net.setScale(0);
  net.setTag(Thrown);
  jaringList.push_back(&net);

  net.run(sequence(
      spawn(moveTo(seconds, target), rotateBy(seconds, turn), scaleTo(seconds, kOpenNetScale)),
      [this] { unfreeze(); }));
  // The check waits 0.1 s past the landing, so that the net's sequence has finished and
  // hasRunningActions() no longer holds it back.
  after(seconds + 0.1f, [this] { cekTangkap(); });
}

void SceneGame5TangkapIkan::cekTangkap() {
  for (Sprite* net : jaringList) {
    // A second net may already be in the air when the first is judged. It flies for at least 0.2
    // s, so it still has actions running here and waits for its own check.
    if (net->tag() != Thrown || net->hasRunningActions()) continue;
    net->setTag(Tested);
    Skeleton* animal = animalUnder(*net);
    if (animal != nullptr && animal->tag() == Good) {
      catchAnimal(*animal, *net);
      continue;
    }
    // A bad animal costs points but swims on untouched, so a later net can hit it again. A miss
    // costs nothing.
    if (animal != nullptr) minus2(animal->position());
    net->run(sequence(fadeOut(0.5f), hide()));
  }
}

Skeleton* SceneGame5TangkapIkan::animalUnder(const Sprite& net) const {
  const Rect box = Rect::at(net.position() + kNetBox.origin(), kNetBox.size());
  const auto found = std::ranges::find_if(ikanList, [&](const Skeleton* animal) {
    return animal->tag() != Caught && animal->boundingBox().intersects(box);
  });
  return found == ikanList.end() ? nullptr : *found;
}

void SceneGame5TangkapIkan::catchAnimal(Skeleton& animal, Sprite& net) {
  if (tutorial) teachSparing();
  tambah10(animal.position());
  animal.stopAllActions();
  // Keeps animalUnder() from finding the animal again during the second in which it blinks, 0.2 +
  // 4 * 0.2 s.
  animal.setTag(Caught);

  const Action flash = sequence(fadeOut(0), delay(0.1f), fadeIn(0), delay(0.1f));
  const Action vanish = sequence(delay(0.2f), repeat(flash, 4), hide());
  net.run(vanish);
  animal.run(vanish);
}

// The tutorial

void SceneGame5TangkapIkan::teachCatching() {
  const float height = randomPoints(450, 500);
  const float rise = randomPoints(0, 100);

  frozen = true;
  Skeleton& squid = addAnimal(*this, kSquid, {kLeftStart, height});
  ikanList.push_back(&squid);
  // Input opens only when the squid has stopped, at x = 426, so the first net is thrown at a
  // target that stands still.
  squid.run(sequence(moveBy(3, {726, rise}), [this](Node& arrived) {
    constexpr Vec2 kAway{30, -30};
    unfreeze();
    addPointer(kPointer, arrived.position() + kAway, 0.7f)
        .run(repeatForever(sequence(moveBy(1, kAway), moveBy(1, -kAway))));
  }));
}

// Three of the bad kinds appear one after another, each with its price under it.
void SceneGame5TangkapIkan::teachSparing() {
  constexpr float kStagger = 0.15f;
  removeHint(kPointer);
  float wait = 0.5f;
  for (const auto& [kind, where] : kLesson) {
    // These animals stay out of `ikanList`, so no net can hit them. The animals wait 0.5, 0.65 and
    // 0.8 s, and each price comes 0.15 s after its animal, together with the next one.
    popUpForAWhile(addAnimal(*this, kind, where, kHintOrder), wait);
    wait += kStagger;
    popUpForAWhile(addSprite(*this, "NilaiMinus2.png", where - Vec2{0, 70}, kHintOrder), wait);
  }
  after(3, [this] {
    endTutorial(1);
    narasi();
  });
}

}  // namespace kobumi
