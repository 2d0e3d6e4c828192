/*
 * Builds the nodes that screens are made of and hangs them on a parent. The add functions share
 * one path: make the child, set its position, hand it to the parent and return a reference. Places
 * tied to a real edge are moved by CustomVar::jarakX. The star total lives in CustomVar and is
 * copied to RuvoUserData, whose key must be set before either star function runs.
 */
#include "runtime/Stage.h"

#include <limits>

#include "runtime/CustomVar.h"
#include "runtime/RuvoRes.h"
#include "runtime/RuvoUserData.h"

namespace kobumi {
namespace {

constexpr std::string_view kStarTotalKey = "jumlahBintang";

Vec2 margin() { return {static_cast<float>(CustomVar::jarakX), 0}; }

template <class Child>
Child& addAt(Node& parent, const std::shared_ptr<Child>& child, Vec2 position, int zOrder) {
  child->setPosition(position);
  return parent.addChild(child, zOrder);
}

// Turns a null picture into an empty sprite, so that callers can dereference the result unchecked.
std::shared_ptr<Sprite> orEmpty(const std::shared_ptr<Sprite>& sprite) {
  return sprite ? sprite : std::make_shared<Sprite>();
}

}  // namespace

// With jarakX at 100, x = 57 becomes -43; a screen shifted right by 100 then shows it 57 points
// from the real edge.
Vec2 atLeftEdge(Vec2 place) { return place - margin(); }

Vec2 atRightEdge(Vec2 place) { return place + margin(); }

std::shared_ptr<Sprite> makeSprite(std::string_view frame) {
  return orEmpty(RuvoRes::createSprite(frame, false));
}

std::shared_ptr<Sprite> makeFileSprite(std::string_view file) {
  return orEmpty(RuvoRes::createSprite(file, true));
}

Sprite& addSprite(Node& parent, std::string_view frame, Vec2 position, int zOrder) {
  return addAt(parent, makeSprite(frame), position, zOrder);
}

Sprite& addFileSprite(Node& parent, std::string_view file, Vec2 position, int zOrder) {
  return addAt(parent, makeFileSprite(file), position, zOrder);
}

ColorLayer& addWash(Node& screen, Rgb color, std::uint8_t opacity) {
  // The layer starts at x = -jarakX, which the shift of the screen brings back to 0.
  return addAt(screen, std::make_shared<ColorLayer>(color, opacity), atLeftEdge({}), 0);
}

Menu& addMenu(Node& parent, int zOrder) {
  return parent.addChild(std::make_shared<Menu>(), zOrder);
}

Button& addButton(Menu& menu, std::string_view frame, Vec2 position, Callback callback) {
  return addAt(menu, RuvoRes::createButton(frame, std::move(callback), RuvoRes::Centre, false),
               position, 0);
}

Button& addHomeButton(Menu& menu, Callback callback) {
  return addButton(menu, "ButtonHome1.png", atLeftEdge({57, 712}), std::move(callback));
}

Button& addCloseButton(Menu& menu, Callback callback) {
  return addButton(menu, "ButtonClose1.png", atRightEdge({967, 712}), std::move(callback));
}

Label& addLabel(Node& parent, std::string_view text, std::string_view font, float size, Size box,
                Vec2 position, int zOrder) {
  return addAt(parent,
               RuvoRes::createLabelTTF(text, font, size, box, HAlign::Centre, VAlign::Centre),
               position, zOrder);
}

Skeleton& addSkeleton(Node& parent, std::string_view name, float loadScale, Vec2 position,
                      int zOrder) {
  return addAt(parent, RuvoRes::createSkeletonByDataName(name, loadScale, kSameAsJson), position,
               zOrder);
}

// Clearing the track and the pose keeps remains of an interrupted animation out of the new one.
// setAnimation() replaces what plays on track 0, while addAnimation() queues behind it, so the
// idle loop waits for the reaction to end.
void playOnceThenLoop(Skeleton& skeleton, std::string_view reaction, std::string_view idle) {
  skeleton.clearTracks();
  skeleton.setToSetupPose();
  skeleton.setAnimation(0, reaction, false);
  skeleton.addAnimation(0, idle, true);
}

Action loopFrames(const std::vector<std::string>& names) {
  std::vector<FramePtr> pictures;
  pictures.reserve(names.size());
  // Each sprite is made only to look up its frame and is dropped at once.
  for (const std::string& name : names) pictures.push_back(makeSprite(name)->frame());
  return repeatForever(animate(std::move(pictures), 0.2f));
}

void fadeInAfter(Node& node, float seconds) {
  node.setOpacity(0);
  node.run(sequence(delay(seconds), fadeIn(2)));
}

float randomPoints(int low, int high, std::source_location where) {
  return static_cast<float>(randomInt(low, high, where));
}

// The steps are relative and add up: with 3 seconds and a reach of 20, the node can end as far as
// 60 points from its start. The offsets are drawn here, once, so repeating the returned action
// repeats the same walk.
Action wander(int seconds, int reach) {
  std::vector<Action> steps;
  while (std::ssize(steps) < seconds) steps.push_back(moveBy(1, {randomPoints(-reach, reach), 0}));
  return sequence(std::move(steps));
}

void dropLeaf(Node& screen) {
  const float height = 800 + randomPoints(0, 300);
  const float x = randomPoints(0, 1024);
  Sprite& leaf = addSprite(screen, "PartikelDaun.png", {x, height});
  // The three actions run side by side. The leaf falls by exactly its starting height, so it ends
  // at y = 0 wherever it began, and is then removed; the five drift steps carry it 150 points to
  // the right.
  leaf.run(sequence(moveBy(6 + 2 * randomUnit(), {0, -height}), removeSelf()));
  leaf.run(repeat(moveBy(1, {30, 0}), 5));
  leaf.run(rotateBy(6, randomPoints(0, 720)));
}

StarTotal StarTotal::addTo(Node& screen) {
  // The total in memory is the fallback, so it stays as it is when nothing has been saved.
  CustomVar::jumlahBintang = RuvoUserData::LoadIntData(kStarTotalKey, CustomVar::jumlahBintang);
  Sprite& star = addSprite(screen, "Bintang.png", atRightEdge({955, 702}));
  Label& label = addLabel(screen, concat(CustomVar::jumlahBintang), "fonts/Memphis-Bold.ttf", 30,
                          {100, 100}, atRightEdge({955, 697}));
  label.setColor(kBlack);
  return {&star, &label};
}

void StarTotal::addOne() const {
  // At the largest int the count stays put, because signed overflow is undefined.
  if (CustomVar::jumlahBintang < std::numeric_limits<int>::max()) ++CustomVar::jumlahBintang;
  RuvoUserData::SaveIntData(kStarTotalKey, CustomVar::jumlahBintang);
  labelBintang->setText(concat(CustomVar::jumlahBintang));
}

}  // namespace kobumi
