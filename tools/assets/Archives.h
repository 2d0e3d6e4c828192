// The jobs that make the files of "internal/data/": the disguised, password-protected archive of
// the asset tree, and the two halves of the archive that holds the saved data's cipher key.
#pragma once

#include <map>

#include "assets/Jobs.h"

namespace kobumi::assets {

// Finished files in the cache, by the path under which they ship.
using Shipment = std::map<fs::path, fs::path>;

// The folder holds a copy of these files.
Job treeArchiveJob(const Shipment& files, const fs::path& folder);

Job keyArchiveJob();

}  // namespace kobumi::assets
