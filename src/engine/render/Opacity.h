// Where a quad lets nothing behind it show. Whatever was drawn under a rectangle that such a quad
// wholly covers is painted over, so it need not be drawn there at all.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Damage.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace engine {

// Which texels of a picture are opaque, known by blocks: a block counts only when every texel of
// it is. It learns of the full-size picture band by band; until then it knows of none.
class OpaqueTexels {
 public:
  static constexpr int kBlock = 8;

  OpaqueTexels() = default;
  OpaqueTexels(int width, int height);

  void add(const Band& band);
  // Whether every texel from (left, top) up to but not including (right, bottom) is opaque.
  bool hold(int left, int top, int right, int bottom) const;

 private:
  int width_ = 0;
  int height_ = 0;
  int columns_ = 0;
  std::vector<std::uint8_t> opaque_;
};

// Whether `quad`, four vertices of a batch painted with `paint`, leaves nothing that was drawn
// before it to be seen within `part`. `texels` are those of the batch's texture, if it has one.
bool hides(std::span<const DrawList::Vertex> quad, const DrawList::Paint& paint,
           const OpaqueTexels& texels, const PixelRect& part);

}  // namespace engine
