// A fixture with a scratch assets folder, which a test fills with sources and then builds.
#pragma once

#include <gmock/gmock.h>

#include "assets/Build.h"
#include "assets/Image.h"

namespace kobumi::assets {

inline constexpr Pixel kRed{255, 0, 0, 255};
inline constexpr Pixel kBlue{0, 0, 255, 255};
inline constexpr Pixel kClear{};

// Content and attributes go in as they are, without escaping, so a test can also write broken
// markup or placeholders.
inline std::string svg(int width, int height, const std::string& content,
                       const std::string& attributes = "") {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(width) + "' height='" +
         std::to_string(height) + "' " + attributes + ">" + content + "</svg>";
}

class AssetSources : public testing::Test {
 protected:
  AssetSources() {
    // Puts the source tree's own silhouette template into the scratch folder, so that tests need
    // not supply one.
    write("templates/silhouette.svg", readFile(KOBUMI_ASSET_SOURCES "/templates/silhouette.svg"));
  }

  void write(const fs::path& source, const std::string& text) { writeFile(assets / source, text); }
  void build() { buildAssets(assets, output, cache); }

  // The paths below are derived from this folder, and tree from output, so the order of
  // declaration has to stay.
  ScratchFolder scratch;
  fs::path assets = scratch.path() / "assets";
  fs::path cache = scratch.path() / "cache";
  fs::path output = scratch.path() / "build";
  fs::path tree = output / "asset-tree/Resources";
};

}  // namespace kobumi::assets
