// The jobs that make pictures, texture packs and skeletons.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "assets/Jobs.h"
#include "assets/Pictures.h"
#include "assets/Rig.h"

namespace kobumi::assets {

struct Resolution {
  std::string_view name;
  int pointsPerPixel;

  // What a picture's job calls the picture in this resolution.
  std::string file() const { return std::string(name) + ".png"; }
};

inline constexpr std::array kResolutions{Resolution{"hd", 1}, Resolution{"sd", 2}};

// The folders of finished picture or silhouette jobs, by the picture's name.
using RenderedPictures = std::map<std::string, fs::path>;

// These two write one file per resolution, for a pack or to be shipped as it is.
Job pictureJob(const fs::path& assets, const Picture& picture);
Job silhouetteJob(const fs::path& assets, const Rig& rig, Point centre);

// Writes the frame list `base`.plist and the texture `base`.png.
Job packJob(const fs::path& source, const RenderedPictures& frames, Resolution resolution,
            const std::string& base);

// Writes the skeleton, its atlas and the atlas's page.
Job skeletonJob(const std::shared_ptr<const Rig>& rig);

}  // namespace kobumi::assets
