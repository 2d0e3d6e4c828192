/*
 * Breaks text into lines with a font measured in points and draws it from a texture rendered in
 * pixels. A new text or outline goes through layOut(), which wraps, sets the content size and
 * drops the old texture. draw() picks the pixel font when the list's pixels per point change, and
 * renders a texture if there is none. layOut() can therefore render ahead only after a draw has
 * picked that font. Line breaks come from the point font alone.
 */
#include "engine/scene/Label.h"

#include <sstream>

#include "engine/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

int whole(float value) { return static_cast<int>(std::lround(value)); }

// How much of the spare room lies to the left of the text, or above it.
template <class Align>
float shareBefore(Align align) {
  // Rests on the order of the enumerators: Left and Top give 0, Centre gives 0.5, Right and Bottom
  // give 1.
  return static_cast<float>(align) / 2;
}

std::vector<std::string> wrap(const std::string& text, const Font& font, float width) {
  std::vector<std::string> lines;
  std::istringstream paragraphs(text);
  for (std::string paragraph; std::getline(paragraphs, paragraph);) {
    std::istringstream words(paragraph);
    // An empty paragraph keeps its empty line, but an empty text yields no line at all.
    lines.emplace_back();
    for (std::string word; words >> word;) {
      std::string longer = lines.back().empty() ? word : concat(lines.back(), " ", word);
      // A word wider than the box still goes on an empty line, so that no blank line comes before
      // it.
      if (width > 0 && !lines.back().empty() && font.width(longer) > whole(width)) {
        lines.push_back(word);
      } else {
        lines.back() = std::move(longer);
      }
    }
  }
  return lines;
}

Size measure(const std::vector<std::string>& lines, const Font& font) {
  int width = 0;
  for (const std::string& line : lines) width = std::max(width, font.width(line));
  return {static_cast<float>(width), static_cast<float>(font.lineHeight() * std::ssize(lines))};
}

}  // namespace

Label::Label(std::string text, TextStyle style)
    : text_(std::move(text)),
      style_(std::move(style)),
      layoutFont_(Font::open(style_.font, whole(style_.size))) {
  setAnchor(kCentreAnchor);
  layOut();
}

void Label::setText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  layOut();
}

void Label::setOutline(Rgb color, float width) {
  style_.outline = {color, width};
  layOut();
}

void Label::layOut() {
  texture_.reset();
  noteChange();
  Size size;
  if (layoutFont_) {
    lines_ = wrap(text_, *layoutFont_, style_.box.width);
    size = measure(lines_, *layoutFont_);
  }
  const float rim = 2 * style_.outline.width;
  // A side fixed by the box takes no account of the outline; otherwise text 100 wide with an
  // outline of 2 makes 104.
  setContentSize({style_.box.width > 0 ? style_.box.width : size.width + rim,
                  style_.box.height > 0 ? style_.box.height : size.height + rim});
  // Right after measuring, the font's tables are still in the processor's caches.
  if (screenFont_ && !lines_.empty()) texture_ = Texture::of(decorate(renderLetters()));
}

Image Label::renderLetters() const {
  const Size size = measure(lines_, *screenFont_);
  if (lines_.size() == 1) {
    Image row = screenFont_->render(lines_.front());
    if (row.width() == whole(size.width) && row.height() == whole(size.height)) return row;
  }
  Image letters(whole(size.width), whole(size.height));
  int top = 0;
  for (const std::string& line : lines_) {
    const Image row = screenFont_->render(line);
    const auto spare = static_cast<float>(letters.width() - row.width());
    letters.paint(row, whole(spare * shareBefore(style_.horizontal)), top);
    top += screenFont_->lineHeight();
  }
  return letters;
}

// Adds the shadow and the outline, in an even margin.
Image Label::decorate(const Image& letters) const {
  const float outline = style_.outline.width * pixelsPerPoint_;
  const Vec2 shadow = style_.shadow ? style_.shadow->offset * pixelsPerPoint_ : Vec2{};
  // The shadow's length is no less than its shift along either axis, and the extra pixel takes up
  // rounding: an outline of 2 pixels and a shadow of (3, 4) give 8.
  const int margin = whole(outline + shadow.length()) + 1;
  Image image(letters.width() + 2 * margin, letters.height() + 2 * margin);
  const auto stamp = [&](Vec2 offset, Rgb color) {
    image.paint(letters, margin + whole(offset.x), margin - whole(offset.y), Tint::of(color));
  };

  // Later stamps cover earlier ones, so the shadow comes first and the white letters last.
  if (style_.shadow) stamp(shadow, style_.shadow->color);
  for (int degrees = 0; outline > 0 && degrees < 360; degrees += 15) {
    stamp(Transform::of({}, static_cast<float>(degrees))(Vec2{outline, 0}), style_.outline.color);
  }
  stamp({}, kWhite);
  return image;
}

void Label::draw(DrawList& list, const Transform& toScreen, const Tint& tint) {
  if (lines_.empty()) return;
  if (pixelsPerPoint_ != list.pixelsPerPoint()) {
    pixelsPerPoint_ = list.pixelsPerPoint();
    const int pixelSize = std::max(whole(style_.size * pixelsPerPoint_), 1);
    screenFont_ =
        pixelSize == whole(style_.size) ? layoutFont_ : Font::open(style_.font, pixelSize);
    texture_.reset();
  }
  if (!screenFont_) return;
  if (!texture_) texture_ = Texture::of(decorate(renderLetters()));

  const Size size = texture_->pixelSize() / pixelsPerPoint_;
  // Shares are counted from the top while y grows upwards, hence the 1 minus: Top gives 1, the
  // upper end of the spare room.
  const Vec2 share{shareBefore(style_.horizontal), 1 - shareBefore(style_.vertical)};
  const Rect box = Rect::at((contentSize().corner() - size.corner()) * share, size);
  Transform sharp = toScreen;
  sharp.origin += list.snap(toScreen(box.origin())) - toScreen(box.origin());
  list.add(sharp(box.corners()), *texture_, Rect::at({}, texture_->pixelSize()), tint);
}

}  // namespace engine
