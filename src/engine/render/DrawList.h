// One frame's picture as plain data: quads in drawing order, gathered into batches that each take
// one draw call. Nodes fill it in points; it holds pixels. Once grown it allocates nothing.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

class Texture;

enum class Blend { Normal, Additive };

class DrawList {
 public:
  struct Vertex {
    // Pixels from the top left of the viewport.
    Vec2 position;
    Pixel color;
    Vec2 uv;
  };

  // What the quads of a batch have in common.
  struct Paint {
    // Null for plain colour.
    const Texture* texture = nullptr;
    int level = 0;
    // Every texel lies right on a pixel, so filtering would change nothing.
    bool unfiltered = false;

    bool operator==(const Paint&) const = default;
  };

  struct Batch : Paint {
    int firstQuad = 0;
    int quads = 0;
  };

  // The quads of one node, which run up to the next piece's first one.
  struct Piece {
    std::uint64_t owner = 0;
    int firstQuad = 0;
  };

  // Empties the list for a frame that shows `visible` points on `viewport` pixels.
  void begin(Size visible, Size viewport);

  // Quads that are off screen or wholly transparent are dropped, but the texture of a transparent
  // one is held: it is about to fade in.
  void add(const Corners& corners, const Texture& texture, const Rect& texels, const Tint& tint,
           Blend blend = Blend::Normal);
  void add(const Corners& corners, const std::array<Tint, 4>& tints);
  // The quads added from now on are those of `owner`, who adds them all at once.
  void beginPiece(std::uint64_t owner);

  float pixelsPerPoint() const { return pixelsPerPoint_.y; }
  // The nearest point that lies on a corner of a pixel.
  Vec2 snap(Vec2 point) const;

  // Four to a quad, in the order of Corners.
  std::span<const Vertex> vertices() const { return vertices_; }
  std::span<const Batch> batches() const { return batches_; }
  std::span<const Piece> pieces() const { return pieces_; }
  int quads() const { return static_cast<int>(vertices_.size() / 4); }
  Size viewport() const { return viewport_; }
  // Of transparent quads on screen, each texture once, at its largest level.
  std::span<const Paint> held() const { return held_; }

 private:
  bool isOnScreen(const Corners& corners) const;
  bool liesOnPixels(const Corners& corners, const Rect& texels) const;
  void hold(const Paint& paint);
  void append(const Paint& paint, const Corners& corners, const std::array<Pixel, 4>& colors,
              const Corners& uvs);

  Size visible_;
  Size viewport_;
  Vec2 pixelsPerPoint_{1, 1};
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  std::vector<Piece> pieces_;
  std::vector<Paint> held_;
};

}  // namespace engine
