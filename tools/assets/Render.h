// Turns SVG text into pixels.
#pragma once

#include <string>

#include "assets/Image.h"

namespace kobumi::assets {

// The scale is in pixels per point; the drawing is stretched to the nearest whole pixels. A margin,
// in pixels on every side, shows what reaches outside the drawing's width and height.
Image render(const std::string& svg, double scale = 1, int margin = 0);

}  // namespace kobumi::assets
