// Pixels in memory (RGBA with straight alpha, top row first), and their form as a PNG file.
#pragma once

#include <cstdint>
#include <vector>

#include "assets/Files.h"

namespace kobumi::assets {

// Every graphics driver takes a texture with sides of this length.
inline constexpr int kLongestSide = 4096;
// The app decodes no picture that holds more pixels than this.
inline constexpr long kMostPixels = long{kLongestSide} * kLongestSide / 2;

struct Pixel {
  uint8_t red = 0, green = 0, blue = 0, alpha = 0;

  bool operator==(const Pixel&) const = default;
};

// In pixels, from an image's top left corner.
struct Box {
  int left = 0, top = 0, width = 0, height = 0;

  int right() const { return left + width; }
  int bottom() const { return top + height; }
  bool empty() const { return width == 0 || height == 0; }
  bool operator==(const Box&) const = default;
};

class Image {
 public:
  // A transparent one.
  Image(int width, int height);

  static Image load(const fs::path& png);
  void save(const fs::path& png) const;

  int width() const { return width_; }
  int height() const { return height_; }
  Pixel& at(int x, int y) { return pixels_[y * width_ + x]; }
  const Pixel& at(int x, int y) const { return pixels_[y * width_ + x]; }

  // The smallest box around all that is not transparent; an empty one if there is nothing.
  Box inkBox() const;

  // The box may reach outside the image, where it is transparent.
  Image cropped(const Box& box) const;

 private:
  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace kobumi::assets
