// The whole asset build: from the sources to "asset-tree/" and "app-assets/" in the output folder.
#pragma once

#include "assets/Files.h"

namespace kobumi::assets {

// Does only what the cache lacks, rewrites only the files that change, and removes those that no
// longer have a source. A bad source throws before any output is touched.
void buildAssets(const fs::path& assets, const fs::path& output, const fs::path& cache);

}  // namespace kobumi::assets
