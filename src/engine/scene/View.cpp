/*
 * Sizes the visible area for a design and a policy, and maps window pixels to its points.
 * toPoints() goes through viewport(), so the bars come off before the scaling.
 */
#include "engine/scene/View.h"

#include "engine/scene/Changes.h"

namespace engine {

void View::setDesignResolution(Size design, ResolutionPolicy policy) {
  policy_ = policy;
  visible_ = design;
  noteChange();
  if (policy == ResolutionPolicy::FixedHeight) {
    // A frame of 1920 by 1080 and a design height of 640 give 1137.8, so 1138 points.
    visible_.width = std::ceil(frame_.width * design.height / frame_.height);
  } else if (policy == ResolutionPolicy::FixedWidth) {
    visible_.height = std::ceil(frame_.height * design.width / frame_.width);
  }
}

Rect View::viewport(Size window) const {
  const Size shape = policy_ == ResolutionPolicy::ShowAll ? visible_ : frame_;
  const Size fitted = shape * std::min(window.width / shape.width, window.height / shape.height);
  // At least one pixel a side, as toPoints() divides by these.
  const Size size{std::max(std::round(fitted.width), 1.0f),
                  std::max(std::round(fitted.height), 1.0f)};
  const Vec2 margin = window.centre() - size.centre();
  return Rect::at({std::floor(margin.x), std::floor(margin.y)}, size);
}

Vec2 View::toPoints(Vec2 windowPixel, Size window) const {
  const Rect port = viewport(window);
  // Window pixels count downwards, points upwards.
  return {(windowPixel.x - port.x) * visible_.width / port.width,
          (port.top() - windowPixel.y) * visible_.height / port.height};
}

}  // namespace engine
