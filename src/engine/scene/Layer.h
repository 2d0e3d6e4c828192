// Nodes as large as the visible area, placed by their lower left corner.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
 public:
  Layer();
};

// Filled with its colour.
class ColorLayer : public Layer {
 public:
  explicit ColorLayer(Rgb color, std::uint8_t opacity = kOpaque);

 protected:
  void draw(DrawList& list, const Transform& toScreen, const Tint& tint) override;
};

// Filled with a blend from its left edge to its right.
class GradientLayer : public Layer {
 public:
  GradientLayer(const Tint& left, const Tint& right) : left_(left), right_(right) {}

 protected:
  void draw(DrawList& list, const Transform& toScreen, const Tint& tint) override;

 private:
  Tint left_;
  Tint right_;
};

}  // namespace engine
