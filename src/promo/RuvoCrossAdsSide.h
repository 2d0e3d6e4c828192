// The cross-promotion panel along one edge of a screen: a more-games button and, once the images of
// all four icon units are cached, a strip of their icons. It lives as a named child of the screen's
// layer, where the accessors find it; without one they do nothing, or answer false and 0.
#pragma once

#include "runtime/Vocabulary.h"

namespace kobumi {

class RuvoCrossAdsSide {
 public:
  enum class Position { LEFT, TOP, BOTTOM };

  RuvoCrossAdsSide() = delete;

  static void add(Node& layer, Position position, int zOrder);

  static void setVisible(Node& layer, bool visible);
  static bool isVisible(const Node& layer);
  static void setZOrder(Node& layer, int zOrder);
  static int getZOrder(const Node& layer);
};

}  // namespace kobumi
