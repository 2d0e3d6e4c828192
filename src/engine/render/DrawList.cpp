#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// The smallest copy of the texture that still has about a texel for every pixel.
int levelFor(const Texture& texture, float texelsPerPixel) {
  constexpr float kNearlyTwo = 1.9f;
  int level = 0;
  for (; level + 1 < texture.levels() && texelsPerPixel > kNearlyTwo; ++level) texelsPerPixel /= 2;
  return level;
}

}  // namespace

void DrawList::begin(Size visible, Size viewport) {
  visible_ = visible;
  viewport_ = viewport;
  pixelsPerPoint_ = {viewport.width / visible.width, viewport.height / visible.height};
  vertices_.clear();
  batches_.clear();
  pieces_.clear();
  held_.clear();
}

void DrawList::beginPiece(std::uint64_t owner) {
  // Most nodes show nothing of their own.
  if (!pieces_.empty() && pieces_.back().firstQuad == quads()) {
    pieces_.back().owner = owner;
  } else {
    pieces_.push_back({owner, quads()});
  }
}

void DrawList::add(const Corners& corners, const Texture& texture, const Rect& texels,
                   const Tint& tint, Blend blend) {
  Pixel color = Pixel::of(tint);
  if (!isOnScreen(corners)) return;

  const Vec2 across = corners[1] - corners[0];
  const Vec2 up = corners[3] - corners[0];
  const float area = std::abs(Transform{across, up, {}}.determinant());
  if (area == 0) return;
  const float texelsPerPixel = std::sqrt(texels.width * texels.height / area) / pixelsPerPoint();

  const Size whole = texture.pixelSize();
  const Transform toUv = Transform::of({}, 0, {1 / whole.width, 1 / whole.height});
  const Rect upsideDown{texels.x, texels.top(), texels.width, -texels.height};
  // Filtering is much of what a pixel costs in software, but only a large picture is worth a batch.
  constexpr float kLargeArea = 200 * 200;
  const bool unfiltered = area > kLargeArea && liesOnPixels(corners, texels);
  const Paint paint{&texture, levelFor(texture, texelsPerPixel), unfiltered};
  if (color.a == 0) return hold(paint);
  // With premultiplied alpha, light that hides nothing behind it is added: both blends share a
  // batch.
  if (blend == Blend::Additive) color.a = 0;
  append(paint, corners, {color, color, color, color}, toUv(upsideDown.corners()));
}

void DrawList::add(const Corners& corners, const std::array<Tint, 4>& tints) {
  std::array<Pixel, 4> colors;
  std::ranges::transform(tints, colors.begin(), Pixel::of);
  if (colors != std::array<Pixel, 4>{} && isOnScreen(corners)) {
    append({}, corners, colors, {});
  }
}

Vec2 DrawList::snap(Vec2 point) const {
  const Vec2 pixels = point * pixelsPerPoint_;
  return {std::round(pixels.x) / pixelsPerPoint_.x, std::round(pixels.y) / pixelsPerPoint_.y};
}

bool DrawList::isOnScreen(const Corners& corners) const {
  return Rect::around(corners).intersects(Rect::at({}, visible_));
}

bool DrawList::liesOnPixels(const Corners& corners, const Rect& texels) const {
  constexpr float kTolerance = 0.01f;
  const Corners exact = Rect::at(snap(corners[0]) * pixelsPerPoint_, texels.size()).corners();
  return std::ranges::equal(corners, exact, [this](Vec2 corner, Vec2 pixel) {
    return (corner * pixelsPerPoint_ - pixel).length() < kTolerance;
  });
}

void DrawList::hold(const Paint& paint) {
  const auto found = std::ranges::find(held_, paint.texture, &Paint::texture);
  if (found == held_.end()) {
    held_.push_back(paint);
  } else {
    found->level = std::min(found->level, paint.level);
  }
}

void DrawList::append(const Paint& paint, const Corners& corners,
                      const std::array<Pixel, 4>& colors, const Corners& uvs) {
  if (batches_.empty() || batches_.back() != paint) {
    batches_.push_back({paint, static_cast<int>(vertices_.size() / 4), 0});
  }
  ++batches_.back().quads;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 fromTop{corners[i].x, visible_.height - corners[i].y};
    // The window drops a whole batch for one coordinate that rounding has put past the edge.
    const Vec2 uv{std::clamp(uvs[i].x, 0.0f, 1.0f), std::clamp(uvs[i].y, 0.0f, 1.0f)};
    vertices_.push_back({fromTop * pixelsPerPoint_, colors[i], uv});
  }
}

}  // namespace engine
