// The cross-promotion's views without a server.
#pragma once

#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "harness/App.h"

namespace kobumi::harness {

// Leaves a picture for every placement in a data folder, as an earlier run's downloads would.
inline void cachePromotionImages(const std::string& dataDir) {
  std::filesystem::create_directories(dataDir + "/internal");
  for (const char* unit :
       {"icon_ads1", "icon_ads2", "icon_ads3", "icon_ads4", "exit_ads_id", "exit_ads_en"}) {
    std::filesystem::copy_file(builtTree() + "hd_res/internal/PanelIconAds.png",
                               engine::concat(dataDir, "/internal/unit_", unit, "_ads.png"));
  }
}

}  // namespace kobumi::harness
