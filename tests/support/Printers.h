// How the engine's values look in a failed expectation, and how points are compared.
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {

// GoogleTest finds these by the namespace of their argument, so they must stay in `engine`.
inline void PrintTo(Vec2 point, std::ostream* out) {
  *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(Size size, std::ostream* out) { *out << size.width << " x " << size.height; }

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << testing::PrintToString(rect.size()) << " at " << testing::PrintToString(rect.origin());
}

// The plus signs turn the channels into ints, as bytes would print as characters.
inline void PrintTo(Rgb color, std::ostream* out) {
  *out << "rgb(" << +color.r << ", " << +color.g << ", " << +color.b << ')';
}

MATCHER_P2(IsWithin, distance, point, "") { return (arg - point).length() <= distance; }

// The slack is a distance, not a limit per axis: 0.008 off in both is 0.0113 away and fails.
inline auto IsAt(float x, float y, float slack = 0.01f) { return IsWithin(slack, Vec2{x, y}); }

}  // namespace engine
