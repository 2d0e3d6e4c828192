// The sound part of the asset build: one job for each sound that assets/sound/ describes.
#pragma once

#include <vector>

#include "assets/Jobs.h"

namespace kobumi::assets {

std::vector<Job> soundJobs(const fs::path& assets);

}  // namespace kobumi::assets
