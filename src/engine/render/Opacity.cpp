#include "engine/render/Opacity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// Corners that lie this close to each other lie on the same line of pixels.
constexpr float kSameLine = 1e-3f;

// Texels from `begin` up to but not including `end`.
struct Span {
  int begin;
  int end;
};

// The texels that are sampled at texture coordinates from `first` to `last`, in texels of a level
// `size` texels wide, with one to spare on either side for filtering and rounding.
Span sampled(float first, float last, int size) {
  const float low = std::min(first, last);
  const float high = std::max(first, last);
  return {std::max(0, static_cast<int>(std::floor(low - 0.5f)) - 1),
          std::min(size, static_cast<int>(std::floor(high + 0.5f)) + 2)};
}

// Along one axis of an upright quad: where it starts and ends, and the texture coordinate there.
struct Edge {
  float low = 0;
  float high = 0;
  float atLow = 0;
  float atHigh = 0;
};

// The edge of the quad along x (or y), when every corner lies on one of two lines across it and
// the texture follows that axis alone.
bool edgeOf(std::span<const DrawList::Vertex> quad, bool alongX, Edge& edge) {
  const auto place = [&](const DrawList::Vertex& vertex) {
    return alongX ? vertex.position.x : vertex.position.y;
  };
  const auto coordinate = [&](const DrawList::Vertex& vertex) {
    return alongX ? vertex.uv.x : vertex.uv.y;
  };
  const auto [lowest, highest] = std::ranges::minmax_element(quad, {}, place);
  edge = {place(*lowest), place(*highest), coordinate(*lowest), coordinate(*highest)};
  return std::ranges::all_of(quad, [&](const DrawList::Vertex& vertex) {
    if (std::abs(place(vertex) - edge.low) < kSameLine) return coordinate(vertex) == edge.atLow;
    if (std::abs(place(vertex) - edge.high) < kSameLine) return coordinate(vertex) == edge.atHigh;
    return false;
  });
}

}  // namespace

OpaqueTexels::OpaqueTexels(int width, int height)
    : width_(width),
      height_(height),
      columns_((width + kBlock - 1) / kBlock),
      opaque_(static_cast<std::size_t>(columns_) * ((height + kBlock - 1) / kBlock), 1) {}

void OpaqueTexels::add(const Band& band) {
  if (band.pixels->width() != width_) {
    std::ranges::fill(opaque_, 0);
    return;
  }
  // Two texels to a word, and four words to a block.
  constexpr std::uint64_t kAlphas = 0xff000000ff000000;
  constexpr int kWords = kBlock / 2;
  const int fullBlocks = width_ / kBlock;
  for (int row = 0; row < band.pixels->height() && band.top + row < height_; ++row) {
    const Pixel* texels = &band.pixels->at(0, row);
    std::uint8_t* blocks = &opaque_[static_cast<std::size_t>((band.top + row) / kBlock) * columns_];
    for (int column = 0; column < fullBlocks; ++column) {
      std::array<std::uint64_t, kWords> words;
      std::memcpy(words.data(), texels + std::ptrdiff_t{column} * kBlock, sizeof words);
      const std::uint64_t all = words[0] & words[1] & words[2] & words[3];
      blocks[column] &= static_cast<std::uint8_t>((all & kAlphas) == kAlphas);
    }
    for (int texel = fullBlocks * kBlock; texel < width_; ++texel) {
      blocks[texel / kBlock] &= static_cast<std::uint8_t>(texels[texel].a == kOpaque);
    }
  }
}

bool OpaqueTexels::hold(int left, int top, int right, int bottom) const {
  if (left < 0 || top < 0 || right > width_ || bottom > height_ || left >= right || top >= bottom) {
    return false;
  }
  for (int row = top / kBlock; row <= (bottom - 1) / kBlock; ++row) {
    const auto* blocks = &opaque_[static_cast<std::size_t>(row) * columns_];
    for (int column = left / kBlock; column <= (right - 1) / kBlock; ++column) {
      if (blocks[column] == 0) return false;
    }
  }
  return true;
}

bool hides(std::span<const DrawList::Vertex> quad, const DrawList::Paint& paint,
           const OpaqueTexels& texels, const PixelRect& part) {
  if (!std::ranges::all_of(quad, [](const auto& vertex) { return vertex.color.a == kOpaque; })) {
    return false;
  }
  Edge across;
  Edge down;
  if (!edgeOf(quad, true, across) || !edgeOf(quad, false, down)) return false;
  if (static_cast<float>(part.x) < across.low || static_cast<float>(part.right()) > across.high ||
      static_cast<float>(part.y) < down.low || static_cast<float>(part.bottom()) > down.high) {
    return false;
  }
  if (paint.texture == nullptr) return true;

  // The texels of the batch's level that the part's pixel centres sample, as texels of the full
  // size, which are opaque wherever those of a smaller level are.
  const Size full = paint.texture->pixelSize();
  const auto texelsAt = [&](const Edge& edge, float fullSize, int first, int end) {
    int size = static_cast<int>(fullSize);
    for (int level = 0; level < paint.level; ++level) size = (size + 1) / 2;
    const auto at = [&](float pixel) {
      const float share = (pixel - edge.low) / (edge.high - edge.low);
      return (edge.atLow + share * (edge.atHigh - edge.atLow)) * static_cast<float>(size);
    };
    const Span span =
        sampled(at(static_cast<float>(first) + 0.5f), at(static_cast<float>(end) - 0.5f), size);
    return Span{span.begin << paint.level,
                std::min(static_cast<int>(fullSize), span.end << paint.level)};
  };
  const Span columns = texelsAt(across, full.width, part.x, part.right());
  const Span rows = texelsAt(down, full.height, part.y, part.bottom());
  return texels.hold(columns.begin, rows.begin, columns.end, rows.end);
}

}  // namespace engine
