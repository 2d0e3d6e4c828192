/*
 * Has birds sing a short melody that the child repeats by tapping them. mariBernyanyi draws the
 * melody, bunyikanBurung sings it note by note and then sets `listening`, and touchBegan sends
 * each tap to rightTap or wrongTap. A full repeat earns a star and the next level, a mistake
 * brings a new melody of the same length. `notePos` counts the notes sung and then, from 0 again,
 * the notes repeated, while `starCount` is also the level.
 */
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
  std::string_view silhouette;
  Vec2 place;
};

// Where two overlap, a tap goes to the earlier.
constexpr std::array kBirds{
    Bird{"kenari", "UdaraKenariSiluet.png", {199, 391}},
    Bird{"dara", "UdaraDaraSiluet.png", {361, 210}},
    Bird{"kakaktua", "UdaraKakatuaSiluet.png", {686, 263}},
    Bird{"hantu", "UdaraHantuSiluet.png", {920, 281}},
    Bird{"elang", "UdaraElangSiluet.png", {810, 472}},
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

constexpr float kBirdScale = 0.4f;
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
  // One loop makes the stars and the birds, so the tables must match in length. A bird's index is
  // the same in kBirds, `birds` and `noteTimers`.
  static_assert(kLevels.size() == kBirds.size());
  for (std::size_t i = 0; i < kBirds.size(); ++i) {
    addStar(kLevels[i].star);
    addBird(i);
  }
}

void SceneGame4Musik::addStar(Vec2 place) {
  Sprite& star = addSprite(*this, "SceneGame4Musik/Bintang.png", atRightEdge(place), kBirdOrder);
  star.setVisible(false);
  starSprites.push_back(&star);
}

// Beside the bird goes a hidden sprite whose actions time its notes. The next step of the melody
// hangs on that sprite, so playClosing can cut the singing short by stopping the timers alone.
void SceneGame4Musik::addBird(std::size_t index) {
  const auto& [name, silhouette, place] = kBirds[index];
  Sprite& timer = addSprite(*this, silhouette, {}, kBirdOrder);
  timer.setScale(kBirdScale);
  timer.setVisible(false);
  noteTimers.push_back(&timer);

  Skeleton& bird =
      addSkeleton(*this, concat("udara/", name, "/skeleton"), kBirdScale, place, kBirdOrder);
  bird.setAnimation(0, "Idle", true);
  birds.push_back(&bird);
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

// The scene runs on during the fade, and the birds must not sing over it.
void SceneGame4Musik::playClosing() {
  for (Sprite* timer : noteTimers) timer->stopAllActions();
  MiniGame::playClosing();
}

// Not to be called once the fifth star is won, for `starCount` is then 5 and the table ends at 4.
// berhasilHoreMariKitaLanjutkanKeTingkatSelanjutnya goes to playEnding instead.
int SceneGame4Musik::melodyLength() const { return kLevels[starCount].notes; }

void SceneGame4Musik::mariBernyanyi() {
  melody.clear();
  notePos = 0;
  // A bird already in the melody is drawn again, so no bird sings twice. This ends because a
  // melody has at most four notes and there are five birds.
  while (std::ssize(melody) < melodyLength()) {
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

// Calls itself through the action passed to sing, 1.5 s per note: 1 s of jumping and a 0.5 s
// pause. With two notes it sings at 0 and 1, and the third call finds `notePos` at 2, sets it back
// and gives the child the turn.
void SceneGame4Musik::bunyikanBurung() {
  frozen = true;
  if (notePos == melodyLength()) {
    notePos = 0;
    listening = true;
    playSound("sfx/bersiap");
    after(1.85f, [this] { unfreeze(); });
    return;
  }

  sing(melody[notePos], sequence(delay(0.5f), [this] { bunyikanBurung(); }));
  if (tutorial) addBadge(melody[notePos]);
  ++notePos;
}

void SceneGame4Musik::sing(int bird, Action afterTheNote) {
  playSound(concat("sfx/hewan/", kBirds[bird].name));
  noteTimers[bird]->run(sequence(jumpBy(1, {}, 50, 2), std::move(afterTheNote)));
  playOnceThenLoop(*birds[bird], concat("Klik", randomInt(1, 2)), "Idle");
}

void SceneGame4Musik::addBadge(int bird) {
  // The picture counts from 1 and the name from 0, so the first note has "Angka1.png" under the
  // name "ANGKA0".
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
  // Must come before `notePos` moves on, as the name is built from it. Past the tutorial there are
  // no badges, and the lookup gives null.
  if (Node* badge = childByName(badgeName(notePos))) badge->removeFromParent();
  frozen = true;
  sing(bird, [this] { unfreeze(); });

  if (++notePos < melodyLength()) return;
  listening = false;
  after(1, [this] { berhasilHoreMariKitaLanjutkanKeTingkatSelanjutnya(); });
}

void SceneGame4Musik::wrongTap() {
  playSound(concat("sfx/oo", randomInt(1, 2)));
  // In the tutorial a mistake costs nothing: `notePos` and the melody stay, and the child can try
  // again at once.
  if (tutorial) {
    pointAtBadge();
    return;
  }
  frozen = true;
  listening = false;
  for (Skeleton* bird : birds) bird->run(sequence(jumpBy(0.5f, {}, 50, 1), [this] { unfreeze(); }));
  after(2, [this] { mariBernyanyi(); });
}

void SceneGame4Musik::pointAtBadge() {
  // The badge is sure to be there: bunyikanBurung added one for each note of the tutorial, and
  // rightTap removes one just as its note is passed.
  const Vec2 badge = childByName(badgeName(notePos))->position();
  Sprite& pointer = addSprite(*this, "Pointer.png", badge, kHintOrder);
  pointer.setScale(0.6f);
  pointer.run(sequence(jumpBy(0.5f, {}, 30, 1), removeSelf()));
}

void SceneGame4Musik::berhasilHoreMariKitaLanjutkanKeTingkatSelanjutnya() {
  // The tutorial earns no star, so the first level still starts with `starCount` at 0. The star
  // panel drops in from above, from 1117 to 717, about the height of the stars.
  if (tutorial) {
    tutorial = false;
    starPanel->run(easeBounceOut(moveBy(1, {0, -400})));
    after(0.5f, [this] { mariBernyanyi(); });
    return;
  }

  // The count goes up here, before the star has grown, so showParticle finds this star at
  // `starCount - 1`.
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
