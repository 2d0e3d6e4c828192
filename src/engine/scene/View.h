// How the app's points meet the frame's pixels.
#pragma once

#include "engine/Geometry.h"

namespace engine {

enum class ResolutionPolicy {
  // The design size, stretched over the frame.
  ExactFit,
  // The design size, with bars where the frame has another shape.
  ShowAll,
  // The design's height, and as much width as the frame's shape gives; and the other way round.
  FixedHeight,
  FixedWidth,
};

class View {
 public:
  explicit View(Size frame) : frame_(frame), visible_(frame) {}

  void setDesignResolution(Size design, ResolutionPolicy policy);
  ResolutionPolicy policy() const { return policy_; }
  // In points.
  Size visibleSize() const { return visible_; }

  // Pixels of a picture file per point.
  float contentScale() const { return contentScale_; }
  void setContentScale(float scale) { contentScale_ = scale; }

  // Where the visible area lies in a window, in whole pixels from its top left. A window that was
  // resized gets bars, so that the picture keeps the shape it had at launch.
  Rect viewport(Size window) const;
  Vec2 toPoints(Vec2 windowPixel, Size window) const;

 private:
  Size frame_;
  Size visible_;
  ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
  float contentScale_ = 1;
};

// The running engine's.
View& view();

}  // namespace engine
