// Finds where a frame differs from the one before it, so that only that much is drawn again. Each
// node's quads are compared with those it had: where they changed, came, went, or moved in front of
// or behind others, the old and the new box of them are damaged. The damage is kept as a few
// rectangles of whole pixels, never one that joins two far corners of the screen.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class DrawList;

// Whole pixels of the viewport, from its top left.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int right() const { return x + width; }
  int bottom() const { return y + height; }
  long long area() const { return static_cast<long long>(width) * height; }
  bool isEmpty() const { return width <= 0 || height <= 0; }
  bool overlaps(const PixelRect& other) const;
  bool holds(const PixelRect& other) const;
  PixelRect joinedWith(const PixelRect& other) const;
  PixelRect clippedTo(const PixelRect& other) const;
  bool operator==(const PixelRect&) const = default;
};

// Adds rectangles up, merging them until only a few are left. Each pixel that was added stays
// covered.
class Region {
 public:
  static constexpr std::size_t kMostRectangles = 8;

  void add(const PixelRect& rect);
  void add(const Region& region);
  void clear() { rects_.clear(); }
  bool isEmpty() const { return rects_.empty(); }
  std::span<const PixelRect> rects() const { return rects_; }
  long long area() const;

 private:
  void mergeOverlapping();
  void mergeCheapest();

  std::vector<PixelRect> rects_;
};

class Damage {
 public:
  // What of `list` differs from the last frame that was compared. The first frame, one of another
  // size and the one after forget() differ everywhere.
  const Region& compare(const DrawList& list);
  void forget() { forgotten_ = true; }
  // Of each quad of the last frame compared, what it may touch.
  std::span<const PixelRect> quadBoxes() const { return now_.boxes; }

 private:
  struct Piece {
    std::uint64_t key = 0;
    // Stands for everything about its quads that shows.
    std::uint64_t look = 0;
    PixelRect box;
    int firstQuad = 0;
    int quads = 0;
    // In the frame's drawing order.
    int order = 0;
    bool found = false;
  };

  struct Frame {
    void clear();

    std::vector<Piece> pieces;
    std::unordered_map<std::uint64_t, int> byKey;
    // Of each quad.
    std::vector<std::uint64_t> looks;
    std::vector<PixelRect> boxes;
  };

  void damage(const PixelRect& box);
  void findQuads(const DrawList& list);
  void findPieces(const DrawList& list);
  void damageChanges();
  // Where a piece kept its number of quads, only those that changed.
  void damageChanged(const Piece& before, const Piece& after);
  // Of the pieces that stayed as they were, those that now lie in front of others that they were
  // behind, or the other way round.
  void damageReordered();

  Frame now_;
  Frame last_;
  // The old order of each piece that stayed as it was, by the new order, and its box.
  std::vector<int> keptOrders_;
  std::vector<PixelRect> keptBoxes_;
  Region region_;
  Size viewport_;
  PixelRect whole_;
  bool forgotten_ = true;
};

}  // namespace engine
