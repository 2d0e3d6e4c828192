/*
 * Reduces each draw list to hashes and pixel boxes, first quad by quad, then piece by piece, and
 * sets them against the same records of the previous list. compare() drives it: it fills now_,
 * looks up each piece's key in last_, and sends the boxes of what differs through damage() into
 * region_, which merges them as they arrive. Looks and boxes share the draw list's quad numbering,
 * so pieces refer to them by index.
 */
#include "engine/render/Damage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Where most of the frame is damaged, the rest is not worth leaving out.
constexpr long long kMostOfTheFrame = 3;  // quarters
// Filtering may reach a little past a quad's edge.
constexpr int kBleed = 1;

class Hash {
 public:
  // Rotating before mixing makes the order of the words count, and multiplying by an odd number
  // loses no bits of the state.
  void add(std::uint64_t word) {
    constexpr std::uint64_t kGolden = 0x9e3779b97f4a7c15;
    value_ = (std::rotl(value_, 23) ^ word) * kGolden;
  }
  void add(const void* bytes, std::size_t size) {
    const auto* next = static_cast<const unsigned char*>(bytes);
    for (; size >= sizeof(std::uint64_t); size -= sizeof(std::uint64_t)) {
      std::uint64_t word = 0;
      std::memcpy(&word, next, sizeof word);
      add(word);
      next += sizeof word;
    }
    std::uint64_t rest = 0;
    std::memcpy(&rest, next, size);
    add(rest);
  }
  std::uint64_t value() const { return value_ ^ (value_ >> 29); }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325;
};

// The positions of the longest run of values that rises, not necessarily one after another.
std::vector<bool> longestRise(const std::vector<int>& values) {
  std::vector<int> ends;  // positions of the least last value of a rise of each length
  std::vector<int> before(values.size(), -1);
  for (int i = 0; i < static_cast<int>(values.size()); ++i) {
    // Finds the first rise whose last value is not less than this one, so equal values never
    // follow each other. For {2, 0, 1, 3}, 0 takes the place of 2, then 1 and 3 extend the rise,
    // and positions 1, 2 and 3 are marked.
    const auto place = std::ranges::lower_bound(ends, values[i], {},
                                                [&](int position) { return values[position]; });
    if (place != ends.begin()) before[i] = *(place - 1);
    if (place == ends.end()) {
      ends.push_back(i);
    } else {
      *place = i;
    }
  }
  std::vector<bool> rises(values.size(), false);
  for (int i = ends.empty() ? -1 : ends.back(); i >= 0; i = before[i]) rises[i] = true;
  return rises;
}

}  // namespace

bool PixelRect::overlaps(const PixelRect& other) const {
  return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
}

bool PixelRect::holds(const PixelRect& other) const {
  return x <= other.x && y <= other.y && right() >= other.right() && bottom() >= other.bottom();
}

PixelRect PixelRect::joinedWith(const PixelRect& other) const {
  const int left = std::min(x, other.x);
  const int top = std::min(y, other.y);
  return {left, top, std::max(right(), other.right()) - left,
          std::max(bottom(), other.bottom()) - top};
}

PixelRect PixelRect::clippedTo(const PixelRect& other) const {
  const int left = std::max(x, other.x);
  const int top = std::max(y, other.y);
  return {left, top, std::max(0, std::min(right(), other.right()) - left),
          std::max(0, std::min(bottom(), other.bottom()) - top)};
}

void Region::add(const PixelRect& rect) {
  if (rect.isEmpty()) return;
  if (std::ranges::any_of(rects_, [&](const PixelRect& held) { return held.holds(rect); })) return;
  // A rectangle that costs no more than the two it joins is taken, and may join others in turn.
  PixelRect grown = rect;
  // A join can bring grown within reach of rectangles already passed over, so the search starts
  // again after each one.
  for (bool joined = true; joined;) {
    joined = false;
    for (auto held = rects_.begin(); held != rects_.end(); ++held) {
      const PixelRect both = grown.joinedWith(*held);
      // Two 10 x 10 squares side by side join, as 200 <= 200. Touching only at a corner they stay
      // apart, since the join would cover 400.
      if (both.area() <= grown.area() + held->area()) {
        grown = both;
        rects_.erase(held);
        joined = true;
        break;
      }
    }
  }
  rects_.push_back(grown);
  while (rects_.size() > kMostRectangles) mergeCheapest();
}

void Region::add(const Region& region) {
  for (const PixelRect& rect : region.rects()) add(rect);
}

long long Region::area() const {
  long long area = 0;
  for (const PixelRect& rect : rects_) area += rect.area();
  return area;
}

void Region::mergeCheapest() {
  std::size_t first = 0;
  std::size_t second = 1;
  // Negative means no pair yet. add() leaves only pairs whose join is larger than their sum, so a
  // real waste is above zero.
  long long least = -1;
  for (std::size_t i = 0; i < rects_.size(); ++i) {
    for (std::size_t j = i + 1; j < rects_.size(); ++j) {
      const long long waste =
          rects_[i].joinedWith(rects_[j]).area() - rects_[i].area() - rects_[j].area();
      if (least < 0 || waste < least) {
        least = waste;
        first = i;
        second = j;
      }
    }
  }
  const PixelRect both = rects_[first].joinedWith(rects_[second]);
  // The later position goes first, so that the earlier one stays valid. Two rectangles leave and
  // at most one comes back, which lets the loop in add() end.
  rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(second));
  rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(first));
  add(both);
}

void Damage::Frame::clear() {
  pieces.clear();
  byKey.clear();
  looks.clear();
  boxes.clear();
}

const Region& Damage::compare(const DrawList& list) {
  region_.clear();
  std::swap(now_, last_);
  now_.clear();
  findQuads(list);
  findPieces(list);
  const Size size = list.viewport();
  // Set before any damage is reported, because damage() clips to it.
  whole_ = {0, 0, static_cast<int>(std::lround(size.width)),
            static_cast<int>(std::lround(size.height))};
  const PixelRect& whole = whole_;
  if (forgotten_ || size != viewport_) {
    region_.add(whole);
  } else {
    damageChanges();
    damageReordered();
    // On 100 x 100 pixels, an area above 7500 becomes the whole frame. Rectangles in the region
    // may overlap, and pixels they share count more than once here.
    if (region_.area() * 4 > whole.area() * kMostOfTheFrame) {
      region_.clear();
      region_.add(whole);
    }
  }
  forgotten_ = false;
  viewport_ = size;
  return region_;
}

void Damage::findQuads(const DrawList& list) {
  const std::span<const DrawList::Vertex> vertices = list.vertices();
  for (const DrawList::Batch& batch : list.batches()) {
    // What the batch's quads have in common.
    Hash paint;
    paint.add(batch.texture == nullptr ? 0 : batch.texture->serial());
    paint.add((static_cast<std::uint64_t>(batch.level) << 1) | (batch.unfiltered ? 1 : 0));
    for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quads; ++quad) {
      const auto corners = vertices.subspan(std::size_t{4} * quad, 4);
      // Each quad starts from the paint's hash alone, so its look does not depend on how the quads
      // around it were batched.
      Hash look = paint;
      look.add(corners.data(), corners.size_bytes());
      now_.looks.push_back(look.value());

      Vec2 low = corners[0].position;
      Vec2 high = low;
      for (const DrawList::Vertex& corner : corners) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
      }
      // A quad from 10.2 to 20.5 touches pixels 10 to 20; with the bleed its box starts at 9 and
      // is 13 wide.
      const int left = static_cast<int>(std::floor(low.x)) - kBleed;
      const int top = static_cast<int>(std::floor(low.y)) - kBleed;
      now_.boxes.push_back({left, top, static_cast<int>(std::ceil(high.x)) + kBleed - left,
                            static_cast<int>(std::ceil(high.y)) + kBleed - top});
    }
  }
}

void Damage::findPieces(const DrawList& list) {
  const std::span<const DrawList::Piece> pieces = list.pieces();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const int first = pieces[i].firstQuad;
    const int end = i + 1 < pieces.size() ? pieces[i + 1].firstQuad : list.quads();
    if (first == end) continue;

    Hash look;
    PixelRect box = now_.boxes[first];
    for (int quad = first; quad < end; ++quad) {
      look.add(now_.looks[quad]);
      box = box.joinedWith(now_.boxes[quad]);
    }
    // A node that came twice into one frame is told apart by the count.
    constexpr std::uint64_t kAgain = std::uint64_t{1} << 56;
    // The second piece of owner 7 gets 7 + 2^56, so it is looked up against the second one of the
    // last frame, not the first.
    std::uint64_t key = pieces[i].owner;
    // Also the piece's index in now_.pieces, which damageChanges() uses when it follows byKey.
    const auto order = static_cast<int>(now_.pieces.size());
    while (!now_.byKey.emplace(key, order).second) key += kAgain;
    now_.pieces.push_back({.key = key,
                           .look = look.value(),
                           .box = box,
                           .firstQuad = first,
                           .quads = end - first,
                           .order = order});
  }
}

void Damage::damage(const PixelRect& box) { region_.add(box.clippedTo(whole_)); }

void Damage::damageChanges() {
  keptOrders_.clear();
  keptBoxes_.clear();
  for (const Piece& piece : now_.pieces) {
    const auto old = last_.byKey.find(piece.key);
    if (old == last_.byKey.end()) {
      damage(piece.box);
      continue;
    }
    // Marked in last_ itself, so that the loop below can tell which pieces are gone. Pieces are
    // made anew for each frame, so the flag needs no reset.
    Piece& before = last_.pieces[old->second];
    before.found = true;
    if (before.look != piece.look) {
      damageChanged(before, piece);
      continue;
    }
    keptOrders_.push_back(before.order);
    // An equal look is taken to mean equal corners, so the old and the new box are the same and
    // one is enough.
    keptBoxes_.push_back(piece.box);
  }
  for (const Piece& old : last_.pieces) {
    if (!old.found) damage(old.box);
  }
}

void Damage::damageChanged(const Piece& before, const Piece& after) {
  if (before.quads != after.quads) {
    damage(before.box);
    damage(after.box);
    return;
  }
  for (int quad = 0; quad < after.quads; ++quad) {
    const int was = before.firstQuad + quad;
    const int is = after.firstQuad + quad;
    if (last_.looks[was] == now_.looks[is]) continue;
    damage(last_.boxes[was]);
    damage(now_.boxes[is]);
  }
}

// Two pieces that both belong to the rise have kept their order, so of any pair that swapped at
// least one lies outside it, and its box covers where they overlap. Old orders {1, 2, 3, 0} damage
// only the piece that was 0.
void Damage::damageReordered() {
  const std::vector<bool> inOrder = longestRise(keptOrders_);
  for (std::size_t i = 0; i < keptBoxes_.size(); ++i) {
    if (!inOrder[i]) damage(keptBoxes_[i]);
  }
}

}  // namespace engine
