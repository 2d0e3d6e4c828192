// Points, sizes, rectangles and transforms. The engine's space is measured in points, with y up
// and rotation in clockwise degrees.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace engine {

constexpr float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

// From -180 to 180 degrees.
inline float shortestTurn(float from, float to) { return std::remainder(to - from, 360.0f); }

// The number or point `t` of the way along a cubic Bezier curve.
template <class Value>
constexpr Value bezier(Value start, Value firstControl, Value secondControl, Value end, float t) {
  const float u = 1 - t;
  return start * (u * u * u) + firstControl * (3 * u * u * t) + secondControl * (3 * u * t * t) +
         end * (t * t * t);
}

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator*(Vec2 factors) const { return {x * factors.x, y * factors.y}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr bool operator==(const Vec2&) const = default;

  float length() const { return std::hypot(x, y); }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Vec2 corner() const { return {width, height}; }
  constexpr Vec2 centre() const { return corner() / 2; }
  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
  constexpr bool operator==(const Size&) const = default;
};

// The corners of a rectangle: lower left, lower right, upper right, upper left.
using Corners = std::array<Vec2, 4>;

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect at(Vec2 origin, Size size) {
    return {origin.x, origin.y, size.width, size.height};
  }

  // The smallest rectangle that holds the points, of which there is at least one.
  static constexpr Rect around(std::span<const Vec2> points) {
    Vec2 low = points.front();
    Vec2 high = low;
    for (const Vec2 point : points) {
      low = {std::min(low.x, point.x), std::min(low.y, point.y)};
      high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }

  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Vec2 origin() const { return {x, y}; }
  constexpr Size size() const { return {width, height}; }
  constexpr Vec2 centre() const { return origin() + size().centre(); }
  constexpr Corners corners() const {
    return {{{x, y}, {right(), y}, {right(), top()}, {x, top()}}};
  }

  // Edges count as inside.
  constexpr bool contains(Vec2 point) const {
    return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
  }
  constexpr bool intersects(const Rect& other) const {
    return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
  }
  constexpr bool operator==(const Rect&) const = default;
};

// Maps a point p to xAxis * p.x + yAxis * p.y + origin.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then turns clockwise, then moves.
  static Transform of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(radians(degrees));
    const float sin = std::sin(radians(degrees));
    return {Vec2{cos, -sin} * scale.x, Vec2{sin, cos} * scale.y, position};
  }

  constexpr Vec2 direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  constexpr Vec2 operator()(Vec2 point) const { return direction(point) + origin; }
  constexpr Corners operator()(Corners corners) const {
    for (Vec2& corner : corners) corner = (*this)(corner);
    return corners;
  }
  // The upright box around the transformed rectangle.
  constexpr Rect operator()(const Rect& rect) const {
    return Rect::around((*this)(rect.corners()));
  }

  // First `inner`, then this.
  constexpr Transform operator*(const Transform& inner) const {
    return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
  }

  // Zero when the transform flattens everything, as a scale of 0 does.
  constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  // The identity when there is no inverse.
  constexpr Transform inverse() const {
    const float area = determinant();
    if (area == 0) return {};
    Transform result{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
    result.origin = -result.direction(origin);
    return result;
  }
};

}  // namespace engine
