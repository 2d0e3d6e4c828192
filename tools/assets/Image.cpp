#include "assets/Image.h"

#include <png.h>

#include <algorithm>

#include "assets/BuildError.h"

namespace kobumi::assets {

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

Image Image::load(const fs::path& png) {
  png_image file{.version = PNG_IMAGE_VERSION};
  if (png_image_begin_read_from_file(&file, png.c_str()) != 0) {
    file.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(file.width), static_cast<int>(file.height));
    if (png_image_finish_read(&file, nullptr, image.pixels_.data(), 0, nullptr) != 0) return image;
  }
  throw BuildError("cannot read " + png.string() + ": " + file.message);
}

void Image::save(const fs::path& png) const {
  // Unfiltered rows suit flat colours, and are the quickest for the app to decode.
  png_image file{.version = PNG_IMAGE_VERSION,
                 .width = static_cast<png_uint_32>(width_),
                 .height = static_cast<png_uint_32>(height_),
                 .format = PNG_FORMAT_RGBA,
                 .flags = PNG_IMAGE_FLAG_FAST};
  fs::create_directories(fs::absolute(png).parent_path());
  if (png_image_write_to_file(&file, png.c_str(), 0, pixels_.data(), 0, nullptr) == 0) {
    throw BuildError("cannot write " + png.string() + ": " + file.message);
  }
}

Box Image::inkBox() const {
  int left = width_;
  int top = height_;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (at(x, y).alpha == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return bottom == 0 ? Box{} : Box{left, top, right - left, bottom - top};
}

Image Image::cropped(const Box& box) const {
  Image piece(box.width, box.height);
  for (int y = std::max(box.top, 0); y < std::min(box.bottom(), height_); ++y) {
    for (int x = std::max(box.left, 0); x < std::min(box.right(), width_); ++x) {
      piece.at(x - box.left, y - box.top) = at(x, y);
    }
  }
  return piece;
}

}  // namespace kobumi::assets
