/*
 * Turns nodes of the running scene into Sight records that the harness can search as plain data.
 * The public functions all go through lookFor, which walks the scene in drawing order, asks a
 * predicate about each node and has lookAt copy those it accepts. That order carries through to
 * the results, and find depends on it to pick the topmost match. A scene must be running before
 * any of them is called.
 */
#include "harness/Sight.h"

#include <stdexcept>

#include "engine/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Particles.h"
#include "engine/skeleton/Skeleton.h"
#include "harness/App.h"

namespace kobumi::harness {
namespace {

using namespace engine;

template <class Type>
bool is(const Node& node) {
  // A pointer cast gives null on a mismatch instead of throwing, and accepts derived types too,
  // hence the order of kTypeNames.
  return dynamic_cast<const Type*>(&node) != nullptr;
}

bool isAny(const Node& /*node*/) { return true; }

struct TypeName {
  bool (*matches)(const Node&);
  std::string_view name;
};

// The more particular types come first.
constexpr auto kTypeNames = std::to_array<TypeName>({
    {is<ProgressBar>, "progress"},
    {is<Sprite>, "sprite"},
    {is<Label>, "label"},
    {is<Skeleton>, "skeleton"},
    {is<Button>, "button"},
    {is<Toggle>, "toggle"},
    {is<Menu>, "menu"},
    {is<Layer>, "layer"},
    {is<DrawNode>, "lines"},
    {is<Particles>, "particles"},
    {is<Scene>, "scene"},
    {isAny, "node"},
});

Sight lookAt(Node& node) {
  const Transform toScreen = node.toScreen();
  const Tint tint = node.shownTint();
  // Rounds to the nearest, so a share of 0.5 becomes 127.5 and then 128, where a bare cast would
  // give 127.
  const auto byte = [](float share) { return static_cast<std::uint8_t>(std::lround(share * 255)); };
  // Dereferenced below without a check, which holds only while the isAny row ends the table and
  // catches whatever the others refuse.
  const auto type = std::ranges::find_if(kTypeNames, [&](auto row) { return row.matches(node); });
  Sight sight{.type = type->name,
              .position = toScreen(node.anchor() * node.contentSize().corner()),
              .box = toScreen(node.localBox()),
              .visible = node.isShown(),
              .opacity = byte(tint.a),
              .color = {byte(tint.r), byte(tint.g), byte(tint.b)},
              .tag = node.tag(),
              .name = node.name(),
              .node = &node};
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->frame()) {
    sight.image = sprite->frame()->name;
  } else if (const auto* label = dynamic_cast<const Label*>(&node)) {
    sight.text = label->text();
  } else if (const auto* skeleton = dynamic_cast<const Skeleton*>(&node)) {
    sight.skeleton = skeleton->data().path;
    sight.animation = skeleton->animation(0);
  }
  return sight;
}

std::string_view pictureOf(const Node& node) {
  if (const auto* skeleton = dynamic_cast<const Skeleton*>(&node)) return skeleton->data().path;
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  return sprite != nullptr && sprite->frame() ? sprite->frame()->name : std::string_view();
}

template <class Wanted>
std::vector<Sight> lookFor(Wanted wanted) {
  std::vector<Sight> sights;
  director().runningScene()->forEachInOrder([&](Node& node) {
    if (wanted(node)) sights.push_back(lookAt(node));
  });
  return sights;
}

}  // namespace

std::vector<Sight> lookAtScene() { return lookFor(isAny); }

// An empty `what` is found in every picture name, even an empty one, so it selects all the shown
// nodes.
std::vector<Sight> findAll(std::string_view what) {
  return lookFor([what](const Node& node) {
    return node.isShown() &&
           (node.name() == what || pictureOf(node).find(what) != std::string_view::npos);
  });
}

std::optional<Sight> find(std::string_view what) {
  const std::vector<Sight> sights = findAll(what);
  return sights.empty() ? std::nullopt : std::optional(sights.back());
}

Sight see(std::string_view what) {
  if (std::optional<Sight> sight = find(what)) return *sight;
  throw std::runtime_error(concat(App::screen(), " does not show ", what));
}

std::vector<std::string> readLabels() {
  std::vector<std::string> texts;
  for (const Sight& label : lookFor(is<Label>)) {
    // lookFor does not filter by visibility, so hidden labels are dropped here.
    if (label.visible) texts.push_back(label.text);
  }
  return texts;
}

}  // namespace kobumi::harness
