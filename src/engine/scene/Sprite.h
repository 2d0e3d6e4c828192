// Nodes that show one picture, anchored at their centre.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
 public:
  // Without a frame it has no size and shows nothing.
  explicit Sprite(FramePtr frame = nullptr);

  const FramePtr& frame() const { return frame_; }
  // The content size follows the frame.
  void setFrame(FramePtr frame);

  // Flipping changes the picture only: not the box, and not the children.
  bool isFlippedX() const { return flippedX_; }
  void setFlippedX(bool flipped) { change(flippedX_, flipped); }
  void setFlippedY(bool flipped) { change(flippedY_, flipped); }

 protected:
  void draw(DrawList& list, const Transform& toScreen, const Tint& tint) override;

 private:
  FramePtr frame_;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

// Shows so many percent of its picture, from the left.
class ProgressBar : public Sprite {
 public:
  using Sprite::Sprite;

  float percentage() const { return percentage_; }
  void setPercentage(float percentage) { change(percentage_, percentage); }

 protected:
  void draw(DrawList& list, const Transform& toScreen, const Tint& tint) override;

 private:
  float percentage_ = 0;
};

}  // namespace engine
