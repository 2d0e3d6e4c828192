#include "games/SceneGame4Musik.h"

#include <algorithm>
#include <array>

#include "games/Glitter.h"
#include "runtime/RuvoAudio.h"
#include "runtime/Stage.h"

namespace kobumi {
namespace {

struct Bird {
  std::string_view name;
  Vec2 place;
};

// Where two overlap, a tap goes to the earlier.
constexpr std::array kBirds{
    Bird{"kenari", {199, 391}}, Bird{"dara", {361, 210}},  Bird{"kakaktua", {686, 263}},
    Bird{"hantu", {920, 281}},  Bird{"elang", {810, 472}},
};

struct Level {
  int notes;
  Vec2 star;
};

// The tutorial's melody is as long as the first level's.
constexpr std::array kLevels{
    Level{2, {772, 720}}, Level{2, {823, 720}}, Level{3, {873, 720}},
    Level{3, {923, 720}}, Level{4, {973, 720}},
};

constexpr std::array kPraises{"bagus", "hebat", "pintar", "wow"};

constexpr int kBirdOrder = 1;
constexpr int kHintOrder = 99;

// "Angka" is a numeral.
std::string badgeName(int note) { return concat("ANGKA", note); }

}  // namespace

ScenePtr SceneGame4Musik::scene() {
  return present(std::make_shared<SceneGame4Musik>(), {.name = "SceneGame4Musik"});
}

void SceneGame4Musik::build() {
  addSprite(*this, "SceneGame4Musik/BGGame4Musik.jpg", kScreenCentre);
  starPanel = &addSprite(*this, "SceneGame4Musik/PanelBintang.png", atRightEdge({872, 1117}));
  for (const Level& level : kLevels) {
    starSprites.push_back(
        &addSprite(*this, "SceneGame4Musik/Bintang.png", atRightEdge(level.star), kBirdOrder));
    starSprites.back()->setVisible(false);
  }
  for (const Bird& bird : kBirds) {
    birds.push_back(&addSkeleton(*this, concat("udara/", bird.name, "/skeleton"), 0.4f, bird.place,
                                 kBirdOrder));
    birds.back()->setAnimation(0, "Idle", true);
  }
}

void SceneGame4Musik::playOpening() {
  frozen = true;
  after(1.5f, [this] { narasi(); });
}

void SceneGame4Musik::narasi() {
  playSound("sfx/quest_bermain_musik");
  after(6.25f, [this] { afterOpening(); });
}

void SceneGame4Musik::afterOpening() {
  Screen::afterOpening();
  mariBernyanyi();
}

void SceneGame4Musik::mariBernyanyi() {
  melody.clear();
  notePos = 0;
  while (std::ssize(melody) < kLevels[starCount].notes) {
    const int bird = randomInt(0, std::ssize(kBirds) - 1);
    if (std::ranges::find(melody, bird) == melody.end()) melody.push_back(bird);
  }

  if (tutorial) {
    bunyikanBurung();
  } else {
    playSound("sfx/perhatikan");
    after(1.75f, [this] { bunyikanBurung(); });
  }
}

void SceneGame4Musik::bunyikanBurung() {
  frozen = true;
  if (notePos == std::ssize(melody)) {
    notePos = 0;
    listening = true;
    playSound("sfx/bersiap");
    after(1.85f, [this] { unfreeze(); });
    return;
  }

  sing(melody[notePos]);
  if (tutorial) addBadge(melody[notePos]);
  ++notePos;
  after(1.5f, [this] { bunyikanBurung(); });
}

void SceneGame4Musik::sing(int bird) {
  playSound(concat("sfx/hewan/", kBirds[bird].name));
  playOnceThenLoop(*birds[bird], concat("Klik", randomInt(1, 2)), "Idle");
}

void SceneGame4Musik::addBadge(int bird) {
  Sprite& badge = addSprite(*this, concat("Angka", notePos + 1, ".png"),
                            kBirds[bird].place + Vec2{0, 50}, kHintOrder);
  badge.setName(badgeName(notePos));
  badge.setOpacity(200);
  badge.run(repeatForever(sequence(moveBy(1.5f, {0, 50}), moveBy(1.5f, {0, -50}))));
}

void SceneGame4Musik::touchBegan(Vec2 point) {
  const auto tapped = std::ranges::find_if(
      birds, [point](const Skeleton* bird) { return bird->boundingBox().contains(point); });
  if (!listening || tapped == birds.end()) return;

  if (const int expected = melody[notePos]; *tapped == birds[expected]) {
    rightTap(expected);
  } else {
    wrongTap();
  }
}

void SceneGame4Musik::rightTap(int bird) {
  if (Node* badge = childByName(badgeName(notePos))) badge->removeFromParent();
  frozen = true;
  sing(bird);
  after(1, [this] { unfreeze(); });

  if (++notePos < std::ssize(melody)) return;
  listening = false;
  after(1, [this] { berhasilHoreMariKitaLanjutkanKeTingkatSelanjutnya(); });
}

void SceneGame4Musik::wrongTap() {
  playSound(concat("sfx/oo", randomInt(1, 2)));
  if (tutorial) {
    pointAtBadge();
    return;
  }
  listening = false;
  for (Skeleton* bird : birds) bird->run(jumpBy(0.5f, {}, 50, 1));
  after(2, [this] { mariBernyanyi(); });
}

void SceneGame4Musik::pointAtBadge() {
  const Vec2 badge = childByName(badgeName(notePos))->position();
  Sprite& pointer = addSprite(*this, "Pointer.png", badge, kHintOrder);
  pointer.setScale(0.6f);
  pointer.run(sequence(jumpBy(0.5f, {}, 30, 1), removeSelf()));
}

void SceneGame4Musik::berhasilHoreMariKitaLanjutkanKeTingkatSelanjutnya() {
  if (tutorial) {
    tutorial = false;
    starPanel->run(easeBounceOut(moveBy(1, {0, -400})));
    after(0.5f, [this] { mariBernyanyi(); });
    return;
  }

  Sprite& star = *starSprites[starCount++];
  star.setScale(0);
  star.setVisible(true);
  star.run(sequence(easeBackOut(scaleTo(0.25f, 1)), [this] { showParticle(); }));
  if (starCount == std::ssize(kLevels)) {
    playEnding();
  } else {
    after(2, [this] { mariBernyanyi(); });
  }
}

void SceneGame4Musik::showParticle() {
  playSound("sfx/cringMed");
  playSound(concat("sfx/result/", kPraises[randomInt(1, std::ssize(kPraises)) - 1]));
  addChild(std::make_shared<Particles>(glitter(200, 300, 0.5f, 0.5f)), kHintOrder)
      .setPosition(starSprites[starCount - 1]->position());
}

void SceneGame4Musik::playEnding() {
  frozen = true;
  after(2, [this] { closeTo(ToResult); });
  for (Skeleton* bird : birds) bird->run(repeatForever(jumpBy(1, {}, 50, 1)));
}

}  // namespace kobumi
