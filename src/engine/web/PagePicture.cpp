/*
 * Collects the rectangles that make up a page's picture and draws those that fall in a window.
 * fill(), outline() and stamp() break shapes into pieces, and add() cuts each by the clips in
 * force at that moment, so a clip affects only what is added while it is pushed. draw() cuts
 * copies, so the same picture can be drawn again for another window. Round corners are quarters of
 * ring textures shared through rings_.
 */
#include "engine/web/PagePicture.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr float kLargestRadius = 256;

// At most half of either side, so opposite corners cannot overlap, and whole, since ringImage()
// makes its side from it: a radius of 20 in an area of 30 by 11 becomes 5.
float fittedRadius(const Rect& area, float radius) {
  return std::max(0.0f,
                  std::floor(std::min({radius, area.width / 2, area.height / 2, kLargestRadius})));
}

// White, with smooth edges; a disc when it is as thick as its radius.
Image ringImage(float radius, float thickness) {
  const int side = 2 * static_cast<int>(radius);
  Image ring(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const Vec2 middle{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      // How far the pixel's middle lies inside the outer edge. Alpha is a half on either edge of
      // the ring and reaches 0 half a pixel beyond it.
      const float depth = radius - (middle - Vec2{radius, radius}).length();
      ring.at(x, y) = Pixel::of({.a = std::min(depth, thickness - depth) + 0.5f});
    }
  }
  return ring;
}

}  // namespace

// Cuts the texels in proportion to the area: if 10 units show 20 texels and the window starts at
// 4, the texels start at 8. Returns false and changes nothing when no area is left. The area must
// not be empty, as its size is a divisor.
bool PagePicture::Piece::cutTo(const Rect& window) {
  const Vec2 low{std::max(area.x, window.x), std::max(area.y, window.y)};
  const Vec2 high{std::min(area.right(), window.right()), std::min(area.top(), window.top())};
  if (low.x >= high.x || low.y >= high.y) return false;
  const Vec2 density{texels.width / area.width, texels.height / area.height};
  const auto texelAt = [&](Vec2 at) { return texels.origin() + (at - area.origin()) * density; };
  texels = Rect::around(std::array{texelAt(low), texelAt(high)});
  area = Rect::around(std::array{low, high});
  return true;
}

void PagePicture::fill(const Rect& area, const Tint& tint, float radius) {
  const float r = fittedRadius(area, radius);
  // The extra pixel of thickness puts the inner edge past the centre, so the ring has no hole.
  addCorners(area, tint, r, r + 1);
  // A middle column of full height and two sides between the corners. They do not overlap, so a
  // translucent tint is not laid on twice.
  add({{area.x + r, area.y, area.width - 2 * r, area.height}, tint});
  for (const float x : {area.x, area.right() - r}) {
    add({{x, area.y + r, r, area.height - 2 * r}, tint});
  }
}

void PagePicture::outline(const Rect& area, const Tint& tint, float radius, float thickness) {
  const float r = fittedRadius(area, std::max(radius, thickness));
  addCorners(area, tint, r, thickness);
  for (const float y : {area.y, area.top() - thickness}) {
    add({{area.x + r, y, area.width - 2 * r, thickness}, tint});
  }
  for (const float x : {area.x, area.right() - thickness}) {
    add({{x, area.y + r, thickness, area.height - 2 * r}, tint});
  }
}

void PagePicture::stamp(const Rect& area, std::shared_ptr<Texture> texture, const Tint& tint) {
  const Rect texels = Rect::at({}, texture->pixelSize());
  add({area, tint, std::move(texture), texels});
}

void PagePicture::pushClip(const Rect& area) { clips_.push_back(area); }

void PagePicture::popClip() {
  if (!clips_.empty()) clips_.pop_back();
}

void PagePicture::draw(DrawList& list, const Rect& window, const Transform& toScreen,
                       const Tint& tint) const {
  for (const Piece& whole : pieces_) {
    // Spares pieces out of view the copy below.
    if (!whole.area.intersects(window)) continue;
    Piece piece = whole;
    if (!piece.cutTo(window)) continue;
    // With y down, the corners that are seen as the lower ones come last.
    Corners corners = toScreen(piece.area.corners());
    std::ranges::reverse(corners);
    const Tint shade = piece.tint * tint;
    if (piece.texture) {
      list.add(corners, *piece.texture, piece.texels, shade);
    } else {
      list.add(corners, {shade, shade, shade, shade});
    }
  }
}

void PagePicture::add(Piece piece) {
  // Keeps empty pieces from cutTo(). A fill without a radius relies on this too, as its side
  // columns have no width.
  if (piece.tint.a == 0 || piece.area.width <= 0 || piece.area.height <= 0) return;
  for (const Rect& clip : clips_) {
    if (!piece.cutTo(clip)) return;
  }
  pieces_.push_back(std::move(piece));
}

void PagePicture::addCorners(const Rect& area, const Tint& tint, float radius, float thickness) {
  if (radius == 0) return;
  const Size quarter{radius, radius};
  std::shared_ptr<Texture>& ring = rings_[{radius, thickness}];
  if (!ring) {
    ring = std::make_shared<Texture>(
        quarter * 2, [=] { return ringImage(radius, thickness); }, 1);
  }
  // Each corner of the unit square picks a corner of the area and the matching quarter of the
  // ring. With a radius of 8 in an area 100 wide, side (1, 0) lies 92 from the left and takes its
  // texels from x 8.
  for (const Vec2 side : Rect{0, 0, 1, 1}.corners()) {
    const Vec2 origin = area.origin() + (area.size().corner() - quarter.corner()) * side;
    add({Rect::at(origin, quarter), tint, ring, Rect::at(side * radius, quarter)});
  }
}

}  // namespace engine
