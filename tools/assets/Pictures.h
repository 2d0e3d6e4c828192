// Finds the pictures of a source folder: its SVG files, and the rows of its tables.
#pragma once

#include <string>
#include <vector>

#include "assets/Drawing.h"

namespace kobumi::assets {

struct Picture {
  std::string name;    // "SceneMenu/BGMenu.jpg"
  std::string source;  // where it is defined, for messages
  fs::path drawing;    // below the assets folder
  GapValues values;
};

// The folder is "packs/N", "splash" or "loose".
std::vector<Picture> picturesIn(const fs::path& assets, const fs::path& folder);

// The picture with this name in any folder, or else the SVG file with this path.
Picture findPicture(const fs::path& assets, const std::string& nameOrPath);

inline constexpr int kPackCount = 8;

fs::path packFolder(int pack);

}  // namespace kobumi::assets
