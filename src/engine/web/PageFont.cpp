/*
 * Paints a word by stamping its texture, which is made at the word's first use and kept in words_
 * for later ones.
 */
#include "engine/web/PageFont.h"

#include "engine/render/Texture.h"

namespace engine {

void PageFont::paint(PagePicture& picture, const std::string& word, Vec2 topLeft,
                     const Tint& tint) {
  const int columns = width(word) * kDensity;
  const int rows = height() * kDensity;
  // Also stops an unreadable font, whose width is 0, before words_ gains an entry.
  if (columns == 0 || columns > Image::kMaxSide) return;

  const Size pixels{static_cast<float>(columns), static_cast<float>(rows)};
  std::shared_ptr<Texture>& texture = words_[word];
  if (!texture) {
    // Captures copies, the shared font included, so it can run after this call has returned.
    const auto render = [font = font_, word, columns, rows] {
      Image image(columns, rows);
      image.paint(font->render(word), 0, 0);
      return image;
    };
    texture = std::make_shared<Texture>(pixels, render, Texture::kLevels);
  }
  picture.stamp(Rect::at(topLeft, pixels / kDensity), texture, tint);
}

}  // namespace engine
