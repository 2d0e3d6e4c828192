/*
 * Gives a layer the view's visible size when it is made, and fills the coloured ones with a single
 * quad, one tint to a corner.
 */
#include "engine/scene/Layer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/View.h"

namespace engine {

Layer::Layer() { setContentSize(view().visibleSize()); }

ColorLayer::ColorLayer(Rgb color, std::uint8_t opacity) {
  setColor(color);
  setOpacity(opacity);
}

void ColorLayer::draw(DrawList& list, const Transform& toScreen, const Tint& tint) {
  list.add(toScreen(localBox().corners()), {tint, tint, tint, tint});
}

void GradientLayer::draw(DrawList& list, const Transform& toScreen, const Tint& tint) {
  const Tint left = left_ * tint;
  const Tint right = right_ * tint;
  // The corners go round the box: the first and last lie on its left edge.
  list.add(toScreen(localBox().corners()), {left, right, right, left});
}

}  // namespace engine
