// The text atlas of a skeleton: which part of which page each of its pictures is.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Geometry.h"

namespace engine {

class Texture;

struct AtlasRegion {
  std::shared_ptr<Texture> page;
  // In pixels from the page's top left.
  Rect texels;
  // The picture lies in the page turned a quarter anticlockwise.
  bool rotated = false;
  // What trimming left of the picture, in shares of its whole size.
  Rect kept;
};

using Atlas = std::map<std::string, AtlasRegion, std::less<>>;

// Nothing, and a log line, when the file or one of its pages cannot be read.
std::optional<Atlas> readAtlas(const std::string& path);

}  // namespace engine
