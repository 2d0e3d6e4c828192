// A rigged drawing of assets/cast, read and checked: its parts, its animations and its silhouette.
// assets/README.md describes the format.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assets/Drawing.h"
#include "assets/Motion.h"

namespace kobumi::assets {

inline constexpr const char* kRootPart = "root";

// In the drawing's space, y down.
struct Point {
  double x = 0;
  double y = 0;
};

struct Part {
  std::string name;
  std::string parent;
  Point pivot;
  bool hidden = false;
};

struct Silhouette {
  std::string frame;
  Point centre;
  int pack = 0;
};

struct Rig {
  // The source is a path below the assets folder: "cast/darat/gajah.svg".
  Rig(const fs::path& assets, const fs::path& source);

  // Null for the root, which draws nothing, and for a part that this rig lacks.
  const Part* find(const std::string& name) const;

  fs::path source;
  Drawing drawing;
  std::string skeleton;  // "darat/gajah/skeleton"
  std::string prefix;
  Point origin;
  double scale = 1;
  bool facesLeft = false;
  std::vector<Part> parts;  // from back to front
  std::vector<std::string> motionTexts;
  Animations animations;  // without the lines about parts that this rig lacks
  std::optional<Silhouette> silhouette;
};

}  // namespace kobumi::assets
