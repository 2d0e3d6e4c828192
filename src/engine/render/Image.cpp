#include "engine/render/Image.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {

std::uint8_t times(int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }

// Averages all four channels at once, two in each half of a word.
Pixel average(Pixel a, Pixel b, Pixel c, Pixel d) {
  constexpr std::uint32_t kEveryOther = 0x00ff00ff;
  constexpr std::uint32_t kRounding = 0x00020002;
  std::uint32_t even = kRounding;
  std::uint32_t odd = kRounding;
  for (const Pixel pixel : {a, b, c, d}) {
    const auto word = std::bit_cast<std::uint32_t>(pixel);
    even += word & kEveryOther;
    odd += (word >> 8) & kEveryOther;
  }
  return std::bit_cast<Pixel>(((even >> 2) & kEveryOther) | (((odd >> 2) & kEveryOther) << 8));
}

}  // namespace

Pixel Pixel::of(const Tint& tint) {
  const float alpha = std::clamp(tint.a, 0.0f, 1.0f) * 255;
  const auto channel = [alpha](float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * alpha));
  };
  return {channel(tint.r), channel(tint.g), channel(tint.b), channel(1)};
}

Image::Image(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

void Image::paint(const Image& other, int left, int top, const Tint& tint) {
  const Pixel shade = Pixel::of(tint);
  for (int y = std::max(top, 0); y < std::min(top + other.height_, height_); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + other.width_, width_); ++x) {
      const Pixel over = other.at(x - left, y - top);
      const int showing = 255 - times(over.a, shade.a);
      for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
        std::uint8_t& under = at(x, y).*channel;
        under = times(over.*channel, shade.*channel) + times(under, showing);
      }
    }
  }
}

Image Image::halved() const {
  Image half((width_ + 1) / 2, (height_ + 1) / 2);
  for (int y = 0; y < half.height_; ++y) {
    const Pixel* upper = &at(0, 2 * y);
    const Pixel* lower = &at(0, std::min(2 * y + 1, height_ - 1));
    for (int x = 0; x < half.width_; ++x) {
      const int left = 2 * x;
      const int right = std::min(left + 1, width_ - 1);
      half.at(x, y) = average(upper[left], upper[right], lower[left], lower[right]);
    }
  }
  return half;
}

}  // namespace engine
