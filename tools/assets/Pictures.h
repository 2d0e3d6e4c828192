// Finds the pictures of a source folder: its SVG files, and the rows of its tables.
#pragma once

#include <string>
#include <vector>

#include "assets/Drawing.h"

namespace kobumi::assets {

inline constexpr int kPackCount = 8;
inline constexpr const char* kSplashFolder = "splash";
inline constexpr const char* kLooseFolder = "loose";

fs::path packFolder(int pack);

// The packs' folders and the two above.
std::vector<fs::path> pictureFolders();

struct Picture {
  std::string name;    // "SceneMenu/BGMenu.jpg"
  std::string source;  // where it is defined, for messages
  fs::path drawing;    // below the assets folder
  GapValues values;
};

std::vector<Picture> picturesIn(const fs::path& assets, const fs::path& folder);

// The picture with this name in any folder, or else the SVG file with this path.
Picture findPicture(const fs::path& assets, const std::string& nameOrPath);

}  // namespace kobumi::assets
