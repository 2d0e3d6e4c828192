/*
 * Runs the puzzle as a count: nextDot starts at 1, grows with each dot reached, and equals the
 * size of puzzleSprites once the last is done. The first dot is reached by touching it, the others
 * by moving onto them in order. complete() then closes the outline and starts a chain of timers
 * that reveals the animal, says its name, plays its reaction and returns to the world. The
 * silhouette must be added before the dots, because a dot's number is its index.
 */
#include "worlds/Puzzle.h"

#include <algorithm>
#include <utility>

#include "runtime/CustomVar.h"
#include "runtime/RuvoAudio.h"
#include "runtime/Stage.h"

namespace kobumi {
namespace {

constexpr float kLineWidth = 8;
constexpr Rgb kDragColor{255, 0, 0};
constexpr Rgb kFixedColor{0, 255, 0};
constexpr int kDotZ = 1;
constexpr float kBlinkSeconds = 1;

}  // namespace

bool Puzzle::checkChoice(const Habitat& content) {
  const int number = CustomVar::HewanPilih;
  if (number >= 1 && std::cmp_less_equal(number, content.animals.size())) return true;
  log("There is no animal ", number, " in the world ", content.folder);
  return false;
}

// A choice of 0 would wrap round to a huge index and make at() throw, hence the check beforehand.
// animalIndex must stay declared before animal, which is initialized from it.
Puzzle::Puzzle(const Habitat& content)
    : HabitatScreen(content),
      animalIndex(CustomVar::HewanPilih - 1),
      animal(content.animals.at(animalIndex)) {}

void Puzzle::init() {
  for (const Decoration& part : habitat.puzzleBackdrop) addSprite(*this, part.image, part.position);
  skeleton = &addAnimal(animal, habitat.puzzleSkeleton, 0);
  skeleton->setVisible(false);
  puzzleSprites.push_back(&addSprite(*this, animal.silhouetteImage, animal.puzzleCentre));
  addDots();
  dragLine = &addChild(std::make_shared<DrawNode>());
  addButtons();
}

// The numbers follow the outline, from a different point of it each time.
void Puzzle::addDots() {
  // A copy, since the habitat's outline is shared. With nine points and a start of 3, the third
  // point becomes dot 1 and the first two become dots 8 and 9.
  std::vector<Vec2> outlinePoints = animal.outline;
  const int start = randomInt(1, static_cast<int>(outlinePoints.size()));
  std::ranges::rotate(outlinePoints, outlinePoints.begin() + start - 1);
  for (const Vec2 point : outlinePoints) {
    const std::size_t number = puzzleSprites.size();
    puzzleSprites.push_back(&addSprite(*this, concat("Angka", number, ".png"), point, kDotZ));
  }
}

void Puzzle::addButtons() {
  Menu& menu = addMenu(*this);
  buttonHome = &addHomeButton(menu, [this] { ButtonHomeCallback(); });
  buttonClose = &addCloseButton(menu, [this] { ButtonCloseCallback(); });
}

void Puzzle::playOpening() {
  freeze();
  after(0.3f, [this] { narasi(); });
}

void Puzzle::narasi() {
  // Only when the prompt is due do the sentences play; play then opens after 1 s, and narasiAdd()
  // follows at 2.4 s, by which time the puzzle may be solved.
  if (CustomVar::masukTamanSatwaAwal != CustomVar::PuzzlePromptDue) return afterOpening();
  playSound("sfx/quest_hubungkan_titik");
  after(1, [this] { afterOpening(); });
  after(2.4f, [this] { narasiAdd(); });
}

void Puzzle::narasiAdd() {
  // A child who has finished already keeps the reveal to watch, untouched.
  if (!isComplete()) unfreeze();
  if (CustomVar::masukTamanSatwaAwal == CustomVar::PuzzlePromptDue) {
    playSound("sfx/quest_hubungkan_titikadd");
  }
  CustomVar::masukTamanSatwaAwal = CustomVar::BothHeard;
}

void Puzzle::afterOpening() {
  unfreeze();
  pulseNextDot();
}

void Puzzle::touchBegan(Vec2 point) {
  if (nextDot == 1 && hitsNextDot(point)) reachNextDot();
}

void Puzzle::touchMoved(Vec2 point) {
  // Once complete, nextDot is one past the last sprite, so dot(nextDot) must not be read.
  if (frozen || nextDot == 1 || isComplete()) return;
  dragLine->clear();
  if (hitsNextDot(point)) {
    reachNextDot();
  } else {
    dragLine->drawLine({dot(nextDot - 1).position(), point, kLineWidth, kDragColor});
  }
}

void Puzzle::pulseNextDot() {
  dot(nextDot).run(repeatForever(sequence(scaleTo(0.75f, 0.85f), scaleTo(0.75f, 1.1f))));
}

void Puzzle::reachNextDot() {
  Sprite& reached = dot(nextDot);
  reached.stopAllActions();
  reached.setScale(1);
  playSound(concat("sfx/angka/", nextDot));
  if (nextDot > 1) {
    fixLine(dot(nextDot - 1), reached);
    playSound("sfx/pop");
  }

  ++nextDot;
  if (isComplete()) {
    complete();
  } else {
    pulseNextDot();
  }
}

void Puzzle::fixLine(const Sprite& from, const Sprite& to) {
  DrawNode& line = addChild(std::make_shared<DrawNode>());
  line.drawLine({from.position(), to.position(), kLineWidth, kFixedColor});
  fixedLines.push_back(&line);
}

void Puzzle::complete() {
  freeze();
  playSound("sfx/cringMed");
  // Joins the last dot to the first. With nine dots nextDot is 10 here, so this is 9 to 1.
  fixLine(dot(nextDot - 1), dot(1));
  for (std::size_t number = 1; number < nextDot; ++number) {
    // Gone after 0.64 s, before the reveal at 1 s.
    dot(number).run(sequence(delay(0.14f), fadeOut(0.5f)));
  }
  after(0.25f, [this] { clearLine(); });
  silhouette().run(blink(kBlinkSeconds, 4));
  // On the layer, so that leaving now does not solve the puzzle behind the fade.
  after(kBlinkSeconds, [this] { showHewan(); });
}

void Puzzle::clearLine() {
  // The list is emptied before the nodes are removed, so it never keeps pointers to removed lines.
  for (DrawNode* line : std::exchange(fixedLines, {})) line->removeFromParent();
}

void Puzzle::showHewan() {
  buttonClose->setVisible(false);
  buttonHome->setVisible(false);
  CustomVar::hewanDone.at(animalIndex) = 1;
  silhouette().stopAllActions();
  silhouette().setVisible(false);
  playIdle(*skeleton, animal);
  skeleton->setVisible(true);
  sNamaHewan();
}

void Puzzle::sNamaHewan() {
  sayName(animal);
  after(0.75f, [this] { sHewan(); });
}

void Puzzle::sHewan() {
  playReaction(*skeleton, animal);
  after(3, [this] { closeTo(ToWorld); });
}

void Puzzle::leave() {
  // Going back to the world leaves the music as it is; only the way to the menu brings in the main
  // theme.
  if (nextScene == ToWorld) return goTo(habitat.world);
  playSound(kTouchSound);
  leaveWorldsFor(Route::MainMenu);
}

}  // namespace kobumi
