// What can be seen of the running scene, as plain data in the points of the visible area.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {
class Node;
}

namespace kobumi::harness {

struct Sight {
  std::string_view type;
  engine::Vec2 position;
  engine::Rect box;
  // False when the node or an ancestor is hidden.
  bool visible = false;
  // As shown, with what cascades from the ancestors.
  int opacity = 0;
  engine::Rgb color;
  int tag = 0;
  std::string name;
  // Each is empty for the nodes that have no such thing.
  std::string image;
  std::string text;
  std::string skeleton;
  std::string animation;
  // Valid until the next step.
  engine::Node* node = nullptr;
};

// Every node, in drawing order.
std::vector<Sight> lookAtScene();

// The visible nodes whose image or skeleton path contains `what`, or whose name is `what`.
std::vector<Sight> findAll(std::string_view what);
// The topmost of them.
std::optional<Sight> find(std::string_view what);
// The same where it must be there; throws std::runtime_error when it is not.
Sight see(std::string_view what);

// The visible labels' texts.
std::vector<std::string> readLabels();

}  // namespace kobumi::harness
