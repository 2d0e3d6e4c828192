/*
 * Adds one picture to the draw list, mirrored by Sprite or cut from the right by ProgressBar;
 * setFrame() sizes the box that both measure against.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/DrawList.h"

namespace engine {

Sprite::Sprite(FramePtr frame) {
  setAnchor(kCentreAnchor);
  setFrame(std::move(frame));
}

void Sprite::setFrame(FramePtr frame) {
  change(frame_, std::move(frame));
  setContentSize(frame_ ? frame_->size : Size{});
}

void Sprite::draw(DrawList& list, const Transform& toScreen, const Tint& tint) {
  if (!frame_) return;
  Corners corners = frame_->shown.corners();
  for (Vec2& corner : corners) {
    // Mirrors within the full frame: at a width of 100, a shown part from 10 to 40 lands at 60 to
    // 90.
    if (flippedX_) corner.x = frame_->size.width - corner.x;
    if (flippedY_) corner.y = frame_->size.height - corner.y;
  }
  list.add(toScreen(corners), *frame_->texture, frame_->texels, tint);
}

void ProgressBar::draw(DrawList& list, const Transform& toScreen, const Tint& tint) {
  if (!frame() || frame()->shown.width <= 0) return;
  Rect shown = frame()->shown;
  Rect texels = frame()->texels;
  // The percentage runs over the whole box: at a width of 100, 50 percent shows half of a part
  // from 20 to 80.
  const float edge = contentSize().width * percentage_ / 100;
  const float share = std::clamp((edge - shown.x) / shown.width, 0.0f, 1.0f);
  shown.width *= share;
  texels.width *= share;
  list.add(toScreen(shown.corners()), *frame()->texture, texels, tint);
}

}  // namespace engine
