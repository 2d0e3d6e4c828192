// TrueType text, anchored at its centre. It is rendered for the pixels it is shown on, and again
// only when the text, the style or the window's size has changed.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

struct TextStyle {
  struct Outline {
    Rgb color;
    float width = 0;
  };
  struct Shadow {
    Rgb color;
    Vec2 offset;
  };

  std::string font;
  float size = 12;
  // The label's size; lines wrap at its width. A side of 0 follows the text.
  Size box;
  HAlign horizontal = HAlign::Centre;
  VAlign vertical = VAlign::Centre;
  Outline outline;
  std::optional<Shadow> shadow;
};

class Label : public Node {
 public:
  // The letters are white, and take the node's colour.
  Label(std::string text, TextStyle style);

  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  const TextStyle& style() const { return style_; }
  void setOutline(Rgb color, float width);

 protected:
  void draw(DrawList& list, const Transform& toScreen, const Tint& tint) override;

 private:
  void layOut();
  Image renderLetters() const;
  Image decorate(const Image& letters) const;

  std::string text_;
  TextStyle style_;
  std::vector<std::string> lines_;
  // One font measures in points, the other draws in pixels; where a point is a pixel, they are one.
  std::shared_ptr<Font> layoutFont_;
  std::shared_ptr<Font> screenFont_;
  float pixelsPerPoint_ = 0;
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine
