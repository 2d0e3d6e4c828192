// The client of the maker's cross-promotion server. It downloads the catalogue of promotion units
// and caches each unit's image in the writable folder, where later runs find it too. The views name
// a unit by its placement; showing it counts an impression, and a tap opens its click address.
// Everything here runs on the rendering thread, but for reading the catalogue, which a worker does.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/Downloader.h"
#include "engine/scene/Sprite.h"

namespace kobumi {

class RuvoCrossAds {
 public:
  struct AdsStruct {
    int id = 0;
    std::string name;
    std::string url;
  };

  RuvoCrossAds() = delete;

  // Back to the state before start-up.
  static void reset();

  // Starts the catalogue download, which is tried again every 25 s until it succeeds.
  static void initWithPackageName(const std::string& packageName);

  // Whether the unit's image is cached and can be shown. One that cannot be decoded, or declares
  // too large a picture, counts as missing, and its file is deleted so that it is fetched again.
  static bool isLoaded(std::string_view name);
  // Counts one impression. The sprite is 0 x 0 when the image is missing or cannot be decoded.
  static std::shared_ptr<engine::Sprite> getSprite(std::string_view name);
  static void open(std::string_view name);

  // That of the last unit of this name; 0 when there is none.
  static int getAdIdByName(std::string_view name);

  // Has the rendering thread run `callback` now and then once every interval of real time.
  static void downloadFailScheduler(std::function<void()> callback, unsigned intervalMs);
  static void retryDownload();
  // Starts one catalogue download. Its units join those of earlier catalogues of the run, and
  // where a name comes again, the later unit's id is the one reported.
  static void downloadAds();

 private:
  static constexpr std::size_t kSlots = 25;

  // The catalogue as a worker has read it.
  struct Catalogue;

  static void readAds();
  static Catalogue readCatalogue(const std::string& path);
  static void parseAds(Catalogue catalogue);
  static std::vector<bool> supersededDownloads(const Catalogue& catalogue);
  static void downloadImage(const std::string& name, const std::string& url);
  static void download(const std::string& url, const std::string& path,
                       std::function<void(bool succeeded)> onDone);
  static int getIdleDownloader();
  static void registerImpression(std::string_view name);
  static std::string unitAddress(std::string_view action, std::string_view name);

  static inline std::vector<AdsStruct> adsVector;
  static inline std::array<std::optional<engine::Downloader>, kSlots> _downloader;
  static inline std::array<bool, kSlots> _isDownloading{};
  static inline std::string _jsonData;
  static inline std::string _requestURL;
  static inline std::string _platform;
  static inline std::string _packageName;
  static inline bool _isFailedDownload = false;
};

}  // namespace kobumi
