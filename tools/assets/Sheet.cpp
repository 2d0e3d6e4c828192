/*
 * Packs trimmed pictures into one texture and describes the result in two text formats. Pictures
 * are gathered first with add. Then pack tries many layouts, keeps the cheapest, stores each
 * frame's place and the texture's size, and draws the pixels. Both texts read those stored places
 * and that size, so they hold only after pack, and a picture added later calls for packing again.
 * The packer counts in cells, and pack turns its cells into pixels.
 */
#include "assets/Sheet.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

#include "assets/BuildError.h"

namespace kobumi::assets {
namespace {

// Packing counts in cells of this many pixels a side, and gives each frame a border of one cell.
constexpr int kCell = 4;
constexpr int kMostCells = kLongestSide / kCell;

// Rounds up to whole cells and adds a border cell at either end: 5 pixels need 2 cells, so their
// room is 4 cells or 16 pixels.
int cellsFor(int pixels) { return (pixels + kCell - 1) / kCell + 2; }

// One successful try, measured in cells. The sides start at 1, so a sheet without pictures still
// gets a texture of one cell.
struct Layout {
  std::vector<stbrp_rect> rooms;
  int width = 1;
  int height = 1;

  // The area, with a slight leaning to a square where that costs next to nothing.
  int cost() const { return width * height + width + height; }
};

// Takes the rooms by value, because the packer writes positions into them and the next try needs
// its own copy. Gives nothing if even one room found no place.
std::optional<Layout> layOut(std::vector<stbrp_rect> rooms, int width, int heuristic) {
  stbrp_context context;
  // With fewer nodes than the target is wide, the packer would round widths to coarser steps and
  // waste space.
  std::vector<stbrp_node> nodes(width);
  stbrp_init_target(&context, width, kMostCells, nodes.data(), width);
  stbrp_setup_heuristic(&context, heuristic);
  if (stbrp_pack_rects(&context, rooms.data(), static_cast<int>(rooms.size())) == 0) {
    return std::nullopt;
  }

  Layout layout{.rooms = std::move(rooms)};
  // Measures what the rooms really cover, which may be less than the width that was tried.
  for (const stbrp_rect& room : layout.rooms) {
    layout.width = std::max(layout.width, room.x + room.w);
    layout.height = std::max(layout.height, room.y + room.h);
  }
  return layout;
}

Layout tightestLayout(const std::vector<stbrp_rect>& rooms) {
  if (rooms.empty()) return {};
  std::optional<Layout> best;
  for (int width = 1; width <= kMostCells; ++width) {
    for (const int heuristic :
         {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
      const std::optional<Layout> layout = layOut(rooms, width, heuristic);
      // Between equal areas the squarer one wins: 4 by 4 cells cost 24, 2 by 8 cost 26. On a tie
      // the earlier try stays.
      if (layout && (!best || layout->cost() < best->cost())) best = layout;
    }
  }
  // The first factor is made long so that the whole product is computed as long.
  if (!best || long{best->width} * best->height * kCell * kCell > kMostPixels) {
    throw BuildError("the pictures do not fit in " + std::to_string(kLongestSide) +
                     " pixels a side and " + std::to_string(kMostPixels) + " in all");
  }
  return *best;
}

// Fills the frame's whole room. A trimmed edge is transparent, and so is its repetition.
void draw(const Sheet::Frame& frame, Image& texture) {
  const Box& place = frame.place;
  // Covers the room from its border cell on. A height of 5 has a room of 4 cells, so y runs from
  // -4 to 11, and clamping gives rows -4 to -1 the first row's pixels and rows 5 to 11 the last
  // row's.
  for (int y = -kCell; y < (cellsFor(place.height) - 1) * kCell; ++y) {
    for (int x = -kCell; x < (cellsFor(place.width) - 1) * kCell; ++x) {
      texture.at(place.left + x, place.top + y) =
          frame.pixels.at(std::clamp(x, 0, place.width - 1), std::clamp(y, 0, place.height - 1));
    }
  }
}

std::string braced(int first, int second) {
  return "{" + std::to_string(first) + "," + std::to_string(second) + "}";
}

// A box at 4, 8 that is 10 wide and 20 high becomes {{4,8},{10,20}}.
std::string braced(const Box& box) {
  return "{" + braced(box.left, box.top) + "," + braced(box.width, box.height) + "}";
}

// A property list pairs a key with the element right after it, so the two must be appended
// together and in this order.
pugi::xml_node addEntry(pugi::xml_node dict, const std::string& key, const char* type) {
  dict.append_child("key").text() = key.c_str();
  return dict.append_child(type);
}

void addText(pugi::xml_node dict, const std::string& key, const std::string& text) {
  addEntry(dict, key, "string").text() = text.c_str();
}

}  // namespace

Box Sheet::add(const std::string& name, const Image& picture) {
  const Box ink = picture.inkBox();
  // The margin stops at the picture's edges. The left and top come first because the sizes are
  // reckoned from them: ink.left 5 and ink.right() 9 in a picture 20 wide give left 4 and width 6.
  Box kept{std::max(ink.left - 1, 0), std::max(ink.top - 1, 0)};
  kept.width = std::min(ink.right() + 1, picture.width()) - kept.left;
  kept.height = std::min(ink.bottom() + 1, picture.height()) - kept.top;
  frames_.push_back({.name = name,
                     .whole = {0, 0, picture.width(), picture.height()},
                     .kept = kept,
                     .pixels = picture.cropped(kept)});
  return kept;
}

Image Sheet::pack() {
  std::vector<stbrp_rect> rooms;
  rooms.reserve(frames_.size());
  for (const Frame& frame : frames_) {
    rooms.push_back({.w = cellsFor(frame.kept.width), .h = cellsFor(frame.kept.height)});
  }
  const Layout layout = tightestLayout(rooms);
  texture_ = {0, 0, layout.width * kCell, layout.height * kCell};

  Image texture(texture_.width, texture_.height);
  for (size_t index = 0; index < frames_.size(); ++index) {
    Frame& frame = frames_[index];
    // The packer hands the rooms back in the order it got them, so one index serves both lists.
    const stbrp_rect& room = layout.rooms[index];
    // Skips the border cell: a room at cell 3 starts at pixel 12, and its picture at pixel 16.
    frame.place = {(room.x + 1) * kCell, (room.y + 1) * kCell, frame.kept.width, frame.kept.height};
    draw(frame, texture);
  }
  return texture;
}

std::string Sheet::frameList() const {
  pugi::xml_document document;
  pugi::xml_node plist = document.append_child("plist");
  plist.append_attribute("version") = "1.0";
  // A pugixml node is a handle, so a const one can still be given children.
  const pugi::xml_node root = plist.append_child("dict");
  const pugi::xml_node frames = addEntry(root, "frames", "dict");
  for (const Frame& frame : frames_) {
    const pugi::xml_node entry = addEntry(frames, frame.name, "dict");
    addText(entry, "frame", braced(frame.place));
    addText(entry, "sourceColorRect", braced(frame.kept));
    addText(entry, "sourceSize", braced(frame.whole.width, frame.whole.height));
  }
  addText(addEntry(root, "metadata", "dict"), "size", braced(texture_.width, texture_.height));

  std::ostringstream text;
  document.save(text, " ");
  return text.str();
}

// A skeleton's attachments are placed by what trimming kept, so the atlas calls them untrimmed.
std::string Sheet::atlas(const std::string& pageName) const {
  std::ostringstream text;
  text << '\n'
       << pageName << "\nsize: " << texture_.width << ',' << texture_.height
       << "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
  for (const Frame& frame : frames_) {
    // Unpacks the box by position, so it depends on the order of the members of Box.
    const auto [left, top, width, height] = frame.place;
    text << frame.name << "\n  rotate: false\n"
         << "  xy: " << left << ", " << top << '\n'
         << "  size: " << width << ", " << height << '\n'
         << "  orig: " << width << ", " << height << '\n'
         << "  offset: 0, 0\n  index: -1\n";
  }
  return text.str();
}

}  // namespace kobumi::assets
