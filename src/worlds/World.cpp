/*
 * Builds a habitat as one long strip and moves the strip, not a camera, to show a page. The steps
 * of init() depend on their order: pageNodes must be filled and the buttons made before
 * restorePage() shifts the one and shows or hides the other. Touches lead either to a reaction of
 * a live animal or to closing with a destination, which leave() then turns into a route. The page
 * and the chosen animal are kept in CustomVar, outside the screen, which is made anew each time.
 */
#include "worlds/World.h"

#include "runtime/CustomVar.h"
#include "runtime/GlobalVar.h"
#include "runtime/RuvoAudio.h"
#include "runtime/Stage.h"

namespace kobumi {
namespace {

constexpr float kPageWidth = 1364;
constexpr float kSlideSeconds = 0.75f;
constexpr float kCallSeconds = 0.75f;
constexpr float kBusySeconds = 2.25f;
constexpr float kBubbleInterval = 2;

constexpr int kSilhouetteZ = 1;
constexpr int kBubbleZ = 1;
constexpr int kSkeletonZ = 3;
constexpr int kSwayTag = 1;

Vec2 pagesAway(int pages) { return {kPageWidth * static_cast<float>(pages), 0}; }

// One round takes 20 s. The sign only decides which side comes first: sway(-10) goes to -10, 0, 10
// and back to 0.
Action sway(float degrees) {
  return repeatForever(
      sequence(rotateTo(5, degrees), rotateTo(5, 0), rotateTo(5, -degrees), rotateTo(5, 0)));
}

void startMotion(Sprite& sprite, Decoration::Motion motion) {
  using enum Decoration::Motion;
  switch (motion) {
    case None:
      return;
    case Swing:
      return sprite.run(repeatForever(sequence(rotateTo(2.5f, 5), rotateTo(2.5f, 0))));
    case SwayRight:
      return sprite.run(sway(10), kSwayTag);
    case SwayLeft:
      return sprite.run(sway(-10), kSwayTag);
  }
}

}  // namespace

void World::init() {
  for (const Decoration& decoration : habitat.decorations) addDecoration(decoration, 0);
  for (const Animal& animal : habitat.animals) addResident(animal);
  copyDecorations();
  addButtons();
  restorePage();
  raiseSilhouettes();
}

void World::addDecoration(const Decoration& decoration, int onPage) {
  Sprite& sprite = addSprite(*this, decoration.image, decoration.position + pagesAway(onPage));
  GlobalVar::setAnchor(sprite, decoration.anchor);
  // A still copy gives up the decoration's own anchor as well as its motion.
  if (onPage > 0 && habitat.copies == Habitat::Copies::Still) {
    sprite.setAnchor(kCentreAnchor);
  } else {
    startMotion(sprite, decoration.motion);
  }
  pageNodes.push_back(&sprite);
}

void World::addResident(const Animal& animal) {
  const std::size_t index = residents.size();
  // The animal's place in the habitat's list is its place in hewanDone; at() throws if there is no
  // flag for it.
  const bool solved = CustomVar::hewanDone.at(index) != 0;

  Sprite& silhouette =
      addSprite(*this, animal.silhouetteImage, animal.silhouette.position, kSilhouetteZ);
  silhouette.setScale(animal.silhouette.scale);
  // Counted from 1, so the first animal has tag 1. touchBegan() stores this tag as the choice.
  silhouette.setTag(static_cast<int>(index) + 1);
  silhouette.setVisible(!solved);

  Skeleton& skeleton = addAnimal(animal, animal.skeleton, kSkeletonZ);
  playIdle(skeleton, animal);
  skeleton.setVisible(solved);

  residents.push_back({animal, silhouette, skeleton});
  pageNodes.insert(pageNodes.end(), {&silhouette, &skeleton});
}

void World::copyDecorations() {
  for (int onPage = 1; onPage < habitat.pages; ++onPage) {
    for (std::size_t i = 0; i < habitat.decorations.size(); ++i) {
      // A copyOrder must hold a valid index for every decoration, since neither lookup is checked.
      addDecoration(habitat.decorations[habitat.copyOrder.empty() ? i : habitat.copyOrder[i]],
                    onPage);
    }
  }
}

void World::addButtons() {
  Menu& menu = addMenu(*this);
  buttonHome = &addHomeButton(menu, [this] { ButtonHomeCallback(); });
  buttonNext = &addButton(menu, "ButtonNext1.png", atRightEdge({969, 384}),
                          [this] { ButtonNextCallback(); });
  buttonPrev =
      &addButton(menu, "ButtonPrev1.png", atLeftEdge({55, 384}), [this] { ButtonPrevCallback(); });
  fadeInAfter(*buttonHome, 1.5f);
}

void World::restorePage() {
  // A remembered page that this habitat does not have is ignored, which leaves page at 0.
  if (hasPage(CustomVar::lastPosition)) page = CustomVar::lastPosition;
  for (Node* node : pageNodes) node->shift(pagesAway(-page));
  buttonNext->setVisible(hasPage(page + 1));
  buttonPrev->setVisible(hasPage(page - 1));
}

// What is still to be solved stands in front of the live animals.
void World::raiseSilhouettes() {
  for (const Resident& resident : residents) {
    if (resident.silhouette.boundingBox().intersects(resident.skeleton.boundingBox())) {
      resident.silhouette.setZOrder(kSkeletonZ + 1);
    }
  }
}

// With the prompt due, afterOpening() runs after 1.5 + 1 = 2.5 s; otherwise it runs at once. The
// ambience starts without waiting for either.
void World::playOpening() {
  freeze();
  if (CustomVar::masukTamanSatwaAwal == CustomVar::WorldPromptDue) {
    after(1.5f, [this] { narasi(); });
  } else {
    afterOpening();
  }

  if (habitat.ambience == Habitat::Ambience::Leaves) {
    schedule("daunAngin", kLeafInterval, [this] { daunAngin(); });
  } else {
    schedule("gelembungs", kBubbleInterval, [this] { gelembungs(); });
  }
}

void World::narasi() {
  after(1, [this] { afterOpening(); });
  playSound(habitat.prompt);
  CustomVar::masukTamanSatwaAwal = CustomVar::PuzzlePromptDue;
}

void World::daunAngin() { dropLeaf(*this); }

void World::gelembungs() {
  // The rise makes up for the deeper start, so each bubble ends at y 900 before it is removed:
  // from -500 it climbs 1400, from -100 it climbs 1000. The depth varies when it comes into view.
  const float depth = randomPoints(0, 400);
  Sprite& bubble =
      addSprite(*this, "Gelembung.png", {randomPoints(0, 1024), -100 - depth}, kBubbleZ);
  bubble.setScale(0.75f);
  bubble.run(sequence(moveBy(6 + 2 * randomUnit(), {0, 1000 + depth}), removeSelf()));
  bubble.run(wander(5, 30));
}

void World::touchBegan(Vec2 point) {
  const auto isHit = [point](const Node& node) {
    return node.isVisible() && node.boundingBox().contains(point);
  };
  // Of overlapping silhouettes the last one wins, and that is the one in front.
  for (const Resident& resident : residents) {
    if (!isHit(resident.silhouette)) continue;
    CustomVar::HewanPilih = resident.silhouette.tag();
    closeTo(ToPuzzle);
  }
  for (std::size_t index = 0; index < residents.size(); ++index) {
    // Hidden nodes are never hit, so an unsolved animal answers only through its silhouette.
    if (!residents[index].busy && isHit(residents[index].skeleton)) klik(index);
  }
}

void World::klik(std::size_t index) {
  Resident& resident = residents[index];
  resident.busy = true;
  playReaction(resident.skeleton, resident.animal);
  after(habitat.hasCalls ? kCallSeconds : 0, [this, index] { sNama(index); });
  after(kBusySeconds, [this, index] { idle(index); });
}

// Freezing keeps a second press from starting another slide before this one ends. From page 0 of
// 2, a step of 1 hides the onward button, as there is no page 2, and moves the nodes by -1364; the
// back button appears once they have arrived.
void World::turnPage(int step, Button& onward, Button& back) {
  if (frozen) return;
  freeze();
  playSound(kTouchSound);
  page += step;
  CustomVar::lastPosition = page;

  onward.setVisible(hasPage(page + step));
  back.run(sequence(delay(kSlideSeconds), show()));
  for (Node* node : pageNodes) node->run(moveBy(kSlideSeconds, pagesAway(-step)));
  after(kSlideSeconds, [this] { unfreeze(); });
}

void World::ButtonHomeCallback() {
  // The button fades in late, and the back key comes through here too, so neither leaves before it
  // is fully opaque.
  if (!frozen && buttonHome->opacity() == kOpaque) closeWithClick(ToChooser);
}

void World::leave() {
  if (nextScene == ToPuzzle) {
    if (habitat.clicksOnSilhouettes) playSound(kTouchSound);
    goTo(habitat.puzzle);
  } else {
    // The closing has just cut such a click short.
    if (habitat.click == Habitat::Click::BeforeClosing) playSound(kTouchSound);
    leaveWorldsFor(Route::WorldChooser);
  }
}

}  // namespace kobumi
