// Pixels in memory, top row first, with their alpha premultiplied.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace engine {

struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  // Clamps the channels and premultiplies them.
  static Pixel of(const Tint& tint);
  bool operator==(const Pixel&) const = default;
};

class Image {
 public:
  // The longest side that every graphics card we meet can hold.
  static constexpr int kMaxSide = 4096;
  // The most pixels that one picture may hold, 32 MB of them once decoded. The largest sheet of
  // the assets, 2580 x 2448, fits with room to spare, and so does a photograph of 3840 x 2160.
  static constexpr std::int64_t kMaxPixels = std::int64_t{kMaxSide} * kMaxSide / 2;

  Image() = default;
  Image(int width, int height, Pixel fill = {});

  // PNG, JPEG or GIF; nothing when the bytes are none of them, or declare a picture beyond the
  // limits above, which is then not decoded.
  static std::optional<Image> decode(std::string_view bytes);
  bool savePng(const std::string& path) const;

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }
  Pixel* data() { return pixels_.data(); }
  const Pixel* data() const { return pixels_.data(); }
  Pixel& at(int x, int y) { return pixels_[y * width_ + x]; }
  const Pixel& at(int x, int y) const { return pixels_[y * width_ + x]; }

  // From red, green, blue and alpha bytes that are not premultiplied.
  void setRow(int y, const std::uint8_t* bytes);
  // Lays `other`, tinted, over this image with its top left corner at (left, top).
  void paint(const Image& other, int left, int top, const Tint& tint = {});
  Image halved() const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

// Some whole rows of a picture. Bands come from the top down, and start on multiples of 4, so that
// each can be halved twice by itself.
struct Band {
  const Image* pixels = nullptr;
  int top = 0;
  int pictureHeight = 0;

  static Band whole(const Image& image) { return {&image, 0, image.height()}; }
};

using BandSink = std::function<void(const Band&)>;

}  // namespace engine
