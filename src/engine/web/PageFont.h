// One face and size of a web page's text, measured in the page's pixels. Words are rendered at
// twice that size, to stay sharp on a dense screen, and only when they first come into view.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/Font.h"
#include "engine/web/PagePicture.h"

namespace engine {

class PageFont {
 public:
  static constexpr int kLargestSize = 128;

  // A font that cannot be read has no size and paints nothing.
  PageFont(const std::string& path, int size) : font_(Font::open(path, size * kDensity)) {}

  int height() const { return font_ ? toPage(font_->lineHeight()) : 0; }
  int ascent() const { return font_ ? toPage(font_->ascent()) : 0; }
  int width(const std::string& word) const { return font_ ? toPage(font_->width(word)) : 0; }

  void paint(PagePicture& picture, const std::string& word, Vec2 topLeft, const Tint& tint);

 private:
  static constexpr int kDensity = 2;
  static int toPage(int pixels) { return (pixels + kDensity - 1) / kDensity; }

  std::shared_ptr<Font> font_;
  std::map<std::string, std::shared_ptr<Texture>> words_;
};

}  // namespace engine
