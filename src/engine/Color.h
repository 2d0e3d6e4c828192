// Colours: bytes where screens name them, fractions where the engine mixes them.
#pragma once

#include <cstdint>

namespace engine {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  constexpr bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr std::uint8_t kOpaque = 255;

// Channels run from 0 to 1. The default leaves whatever it tints unchanged.
struct Tint {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Tint of(Rgb color, std::uint8_t opacity = kOpaque) {
    const auto fraction = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    return {fraction(color.r), fraction(color.g), fraction(color.b), fraction(opacity)};
  }

  constexpr Tint operator+(const Tint& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Tint operator-(const Tint& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Tint operator*(const Tint& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Tint operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

// The value that lies `share` of the way between two numbers, points or tints.
template <class Value>
constexpr Value mix(const Value& from, const Value& to, float share) {
  return share == 1 ? to : from + (to - from) * share;
}

}  // namespace engine
