// Draws smooth straight lines with round ends.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
 public:
  struct Line {
    Vec2 from;
    Vec2 to;
    float width = 1;
    Rgb color;
  };

  // Lines pile up until clear() and are drawn in the order added, a later one over an earlier.
  void drawLine(const Line& line) {
    lines_.push_back(line);
    noteChange();
  }
  void clear() {
    // Tested before the list is emptied, and clearing an empty node reports no change.
    if (!lines_.empty()) noteChange();
    lines_.clear();
  }
  const std::vector<Line>& lines() const { return lines_; }

 protected:
  void draw(DrawList& list, const Transform& toScreen, const Tint& tint) override;

 private:
  std::vector<Line> lines_;
};

}  // namespace engine
