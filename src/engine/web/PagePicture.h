// A laid-out web page as a list of coloured and textured rectangles, so that scrolling paints
// nothing again. It measures in the page's pixels, with y down.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {

class DrawList;
class Texture;

class PagePicture {
 public:
  void fill(const Rect& area, const Tint& tint, float radius = 0);
  // A band along the inside of the area's edge.
  void outline(const Rect& area, const Tint& tint, float radius, float thickness);
  void stamp(const Rect& area, std::shared_ptr<Texture> texture, const Tint& tint = {});

  // What is painted in between is cut to the area. Clips nest.
  void pushClip(const Rect& area);
  void popClip();

  // Draws what lies inside `window`.
  void draw(DrawList& list, const Rect& window, const Transform& toScreen, const Tint& tint) const;

 private:
  struct Piece {
    Rect area;
    Tint tint;
    // Null for plain colour.
    std::shared_ptr<Texture> texture;
    Rect texels;

    // Cuts away what lies outside the window; false when nothing is left.
    bool cutTo(const Rect& window);
  };

  void add(Piece piece);
  void addCorners(const Rect& area, const Tint& tint, float radius, float thickness);

  std::vector<Piece> pieces_;
  std::vector<Rect> clips_;
  // By radius and thickness.
  std::map<std::pair<float, float>, std::shared_ptr<Texture>> rings_;
};

}  // namespace engine
