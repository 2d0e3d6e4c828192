/*
 * Formats numbers for labels, re-anchors nodes, places children and button overlays, and draws
 * random values. The placement helpers convert a position from one node's coordinates to
 * another's, and their shorter overloads hand over to one general form that does the adding.
 */
#include "runtime/GlobalVar.h"

#include <cstdlib>

#include "engine/audio/Speaker.h"
#include "engine/scene/Director.h"

namespace kobumi {
namespace {

// Zeros fill up to the width, and a longer value stays whole: 7 at 3 digits gives "007", 1234 at 2
// gives "1234".
std::string padded(int value, int digits) {
  const auto length = value < 0 ? 1 : std::ssize(concat(value));
  return concat(std::string(std::max<std::ptrdiff_t>(digits - length, 0), '0'), value);
}

template <class Overlay>
std::shared_ptr<Node> placedLike(const Overlay& original, std::shared_ptr<Overlay> copy) {
  copy->setPosition(original.position());
  copy->setScale(original.scale());
  copy->setColor(original.color());
  copy->setName(original.name());
  copy->setTag(original.tag());
  return copy;
}

}  // namespace

void GlobalVar::reset() {
  winSize = relativeSize = {};
  language = Indonesian;
}

void GlobalVar::jniExitApp() {
  speaker().end();
  director().end();
}

void GlobalVar::setLabelWithValue(Label& label, int value, int digits) {
  if (digits >= 1 && digits <= 4) label.setText(padded(value, digits));
}

// Minutes do not roll over into hours: 75 seconds give "01:15", 6000 give "100:00".
void GlobalVar::setLabelTimer(Label& label, int seconds) {
  label.setText(concat(padded(seconds / 60, 2), ":", padded(seconds % 60, 2)));
}

void GlobalVar::setAnchor(Node& node, Vec2 anchor) {
  // This needs the old anchor, so it comes before setAnchor. A node 100 wide at scale 2 whose
  // anchor goes from 0 to 0.5 moves 100 to the right.
  node.shift((anchor - node.anchor()) * node.contentSize().corner() * node.scale());
  node.setAnchor(anchor);
}

void GlobalVar::addChildFromParent(const std::shared_ptr<Node>& child, Node& parent, bool centred) {
  // Assumes an unscaled parent anchored at its centre: with the parent at x 300, a child at 350
  // lands 50 right of that centre.
  const Vec2 offset = centred ? Vec2{} : -parent.position();
  addChildFromParent(child, parent, offset.x, offset.y);
}

void GlobalVar::addChildFromParent(const std::shared_ptr<Node>& child, Node& parent, int zOrder) {
  addChildFromParent(child, parent, true);
  child->setZOrder(zOrder);
}

void GlobalVar::addChildFromParent(const std::shared_ptr<Node>& child, Node& parent, float dx,
                                   float dy) {
  parent.addChild(child).shift(parent.contentSize().centre() + Vec2{dx, dy});
}

void GlobalVar::addChildNodeToButton(const std::shared_ptr<Node>& normal,
                                     const std::shared_ptr<Node>& pressed,
                                     const std::shared_ptr<Node>& disabled, Button& button,
                                     bool convert, float dx, float dy) {
  const auto overlay = [&](const std::shared_ptr<Sprite>& image,
                           const std::shared_ptr<Node>& node) {
    // A button may lack an image; its overlay is then left out.
    if (!image) return;
    image->setCascadeColor(true);
    image->setCascadeOpacity(true);
    // Taken before setPosition replaces the overlay's own position, which counts only with
    // `convert`.
    const Vec2 offset = convert ? node->position() - button.position() : Vec2{dx, dy};
    image->addChild(node).setPosition(button.contentSize().centre() + offset);
  };
  overlay(button.images().normal, normal);
  overlay(button.images().pressed, pressed);
  overlay(button.images().disabled, disabled);
}

void GlobalVar::addChildNodeToButton(const std::shared_ptr<Sprite>& sprite, Button& button,
                                     bool convert, float dx, float dy) {
  // Both copies are made before the call below moves the original, so all three overlays start
  // from the same position.
  const auto copy = [&] { return placedLike(*sprite, std::make_shared<Sprite>(sprite->frame())); };
  addChildNodeToButton(sprite, copy(), copy(), button, convert, dx, dy);
}

void GlobalVar::addChildNodeToButton(const std::shared_ptr<Label>& label, Button& button,
                                     bool convert, float dx, float dy) {
  const auto copy = [&] {
    return placedLike(*label, std::make_shared<Label>(label->text(), label->style()));
  };
  addChildNodeToButton(label, copy(), copy(), button, convert, dx, dy);
}

void GlobalVar::layerCleanup(Node& layer) {
  const auto halt = [](Node& node) {
    node.unscheduleAll();
    node.stopAllActions();
  };
  halt(layer);
  for (const auto& child : layer.children()) halt(*child);
}

Rect GlobalVar::cloneBoundingBoxWithScale(const Node& node, float scale) {
  return cloneBoundingBoxWithScale(node, scale, scale, 0, 0);
}

Rect GlobalVar::cloneBoundingBoxWithScale(const Node& node, float scaleX, float scaleY,
                                          float offsetX, float offsetY) {
  const Rect box = node.boundingBox();
  // The box grows from its origin corner, not its centre: x 50 and width 100 at scale 0.5 span 50
  // to 100.
  return {box.x + offsetX, box.y + offsetY, box.width * scaleX, box.height * scaleY};
}

void GlobalVar::shuffle(std::span<int> values) {
  for (std::size_t i = 0; i + 1 < values.size(); ++i) {
    // Swaps each place with a random one from itself to the end. Dividing rand() by a bucket size
    // keeps the step below the number of places left: with 4 left it is 0 to 3.
    std::swap(values[i], values[i + std::rand() / (RAND_MAX / (values.size() - i) + 1)]);
  }
}

int GlobalVar::getRandom(int low, int high) { return randomInt(low, high); }

std::string GlobalVar::getRandomHuruf(int low, int high) {
  constexpr int kLast = 'Z' - 'A';
  // Bounds past the alphabet are cut, so 20 to 40 becomes 20 to 25.
  return {static_cast<char>('A' + getRandom(std::clamp(low, 0, kLast), std::min(high, kLast)))};
}

}  // namespace kobumi
