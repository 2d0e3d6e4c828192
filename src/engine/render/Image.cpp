/*
 * Does the arithmetic on premultiplied pixels: makes them from tints or raw rows, lays one image
 * over another, and averages an image down to half its size. setRow() and halved() take a pixel as
 * one 32-bit word and work on two channels per step, while paint() goes channel by channel. The
 * blending counts on no colour channel exceeding its alpha.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

std::uint8_t times(int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }

// Pixels as words, with two channels worked on at once: loops over these the compiler turns into
// vector instructions.
using Word = std::uint32_t;
constexpr Word kEveryOther = 0x00ff00ff;
static_assert(std::endian::native == std::endian::little, "alpha is a word's top byte");

Word wordAt(const void* pixels, int x) {
  Word word = 0;
  std::memcpy(&word, static_cast<const char*>(pixels) + sizeof(Word) * x, sizeof(Word));
  return word;
}

void store(Word word, Pixel* pixel) { std::memcpy(static_cast<void*>(pixel), &word, sizeof(Word)); }

// Adding 128 and then the product's own high byte divides by 255 with rounding: 200 at alpha 128
// is 25600, and (25728 + 100) >> 8 gives 100. The largest sum, 65407, still fits 16 bits, so the
// channels do not spill into each other.
Word premultiplied(Word word) {
  const Word alpha = word >> 24;
  const auto shade = [alpha](Word pair) {
    const Word product = (pair & kEveryOther) * alpha + 0x00800080;
    return ((product + ((product >> 8) & kEveryOther)) >> 8) & kEveryOther;
  };
  // Alpha's own byte is set to 255 first, so that multiplying it by alpha gives alpha back.
  return shade(word) | shade((word | 0xff000000) >> 8) << 8;
}

Word average(Word a, Word b, Word c, Word d) {
  const auto mean = [&](int shift) {
    const auto pair = [shift](Word word) { return (word >> shift) & kEveryOther; };
    // Four channels and the 2 for rounding reach at most 1022; the mask removes the bits that the
    // shift brings down from the upper channel.
    return ((pair(a) + pair(b) + pair(c) + pair(d) + 0x00020002) >> 2) & kEveryOther;
  };
  return mean(0) | mean(8) << 8;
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

void Image::setRow(int y, const std::uint8_t* bytes) {
  Pixel* row = &at(0, y);
  for (int x = 0, width = width_; x < width; ++x) store(premultiplied(wordAt(bytes, x)), row + x);
}

void Image::paint(const Image& other, int left, int top, const Tint& tint) {
  const Pixel shade = Pixel::of(tint);
  const bool plain = shade == Pixel{255, 255, 255, 255};
  for (int y = std::max(top, 0); y < std::min(top + other.height_, height_); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + other.width_, width_); ++x) {
      const Pixel over = other.at(x - left, y - top);
      if (over == Pixel{}) continue;
      const Pixel shaded = plain ? over
                                 : Pixel{times(over.r, shade.r), times(over.g, shade.g),
                                         times(over.b, shade.b), times(over.a, shade.a)};
      Pixel& under = at(x, y);
      if (under == Pixel{}) {
        under = shaded;
        continue;
      }
      const int showing = 255 - shaded.a;
      // The sum stays within 255: shaded is at most its alpha, and what shows through at most 255
      // less that.
      const auto mix = [&](std::uint8_t Pixel::*channel) -> std::uint8_t {
        return shaded.*channel + times(under.*channel, showing);
      };
      under = {mix(&Pixel::r), mix(&Pixel::g), mix(&Pixel::b), mix(&Pixel::a)};
    }
  }
}

Image Image::halved() const {
  Image half((width_ + 1) / 2, (height_ + 1) / 2);
  for (int y = 0; y < half.height_; ++y) {
    const Pixel* upper = &at(0, 2 * y);
    // An odd last row is paired with itself, as is an odd last column below: 5 x 3 becomes 3 x 2.
    const Pixel* lower = &at(0, std::min(2 * y + 1, height_ - 1));
    Pixel* row = &half.at(0, y);
    const auto merge = [=](int left, int right) {
      return average(wordAt(upper, left), wordAt(upper, right), wordAt(lower, left),
                     wordAt(lower, right));
    };
    for (int x = 0, pairs = width_ / 2; x < pairs; ++x) store(merge(2 * x, 2 * x + 1), row + x);
    if (width_ % 2 != 0) store(merge(width_ - 1, width_ - 1), row + width_ / 2);
  }
  return half;
}

}  // namespace engine
