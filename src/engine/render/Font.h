// A TrueType font at one size. It measures and draws single lines of UTF-8 text, in pixels.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace engine {

class Font {
 public:
  // Null, and logged, when the file is missing or no font.
  static std::unique_ptr<Font> open(const std::string& path, int pixelSize);
  virtual ~Font() = default;

  virtual int lineHeight() const = 0;
  // From the top of a line to its baseline.
  virtual int ascent() const = 0;
  virtual int width(const std::string& line) const = 0;
  // White on transparent.
  virtual Image render(const std::string& line) const = 0;
};

}  // namespace engine
