#include "promo/RuvoCrossAds.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

#include "BuildSettings.h"
#include "engine/Log.h"
#include "engine/Outside.h"
#include "engine/Threads.h"
#include "engine/io/Files.h"
#include "engine/net/Url.h"
#include "engine/render/Texture.h"

namespace kobumi {
namespace {

using engine::concat;
using engine::files;

constexpr unsigned kRetryIntervalMs = 25'000;

std::string serverAddress(std::string_view path) {
  return concat("https://", settings::kPromoHost, "/cross/v2/", path);
}

std::string cataloguePath() { return concat(files().writablePath(), "internal/RUVAds.json"); }

std::string imagePath(std::string_view name) {
  return concat(files().writablePath(), "internal/unit_", name, "_ads.png");
}

bool namesAFile(std::string_view name) {
  return std::ranges::none_of(name, [](char c) { return c == '/' || c == '\\' || c == '\0'; });
}

// Decoded once for as long as the file stays as it is; null when it is missing or is no picture
// that may be shown, and then it is deleted, so that the next run fetches it again.
std::shared_ptr<engine::Texture> decodedImage(std::string_view name) {
  const std::string path = imagePath(name);
  if (!namesAFile(name) || files().size(path) == 0) return nullptr;
  std::shared_ptr<engine::Texture> image = engine::textures().load(path);
  if (!image) files().remove(path);
  return image;
}

// A member that is missing, or whose owner is no object, reads as null.
const rapidjson::Value& memberOf(const rapidjson::Value& owner, const char* name) {
  static const rapidjson::Value kNull;
  if (!owner.IsObject()) return kNull;
  const auto member = owner.FindMember(name);
  return member != owner.MemberEnd() ? member->value : kNull;
}

std::string textOf(const rapidjson::Value& value) {
  return value.IsString() ? std::string(value.GetString(), value.GetStringLength()) : "";
}

RuvoCrossAds::AdsStruct unitOf(const rapidjson::Value& element) {
  const rapidjson::Value& id = memberOf(element, "id_unit");
  return {.id = id.IsInt() ? id.GetInt() : 0,
          .name = textOf(memberOf(element, "name_unit")),
          .url = textOf(memberOf(element, "url_image"))};
}

}  // namespace

void RuvoCrossAds::reset() {
  adsVector.clear();
  _downloader = {};
  _isDownloading = {};
  _jsonData = _requestURL = _platform = _packageName = "";
  _isFailedDownload = false;
}

void RuvoCrossAds::initWithPackageName(const std::string& packageName) {
  _packageName = packageName;
  _platform = "android";
  _requestURL = serverAddress(concat("ads_request/", _packageName, "/", _platform));
  downloadFailScheduler(retryDownload, kRetryIntervalMs);
  downloadAds();
}

bool RuvoCrossAds::isLoaded(std::string_view name) { return decodedImage(name) != nullptr; }

std::shared_ptr<engine::Sprite> RuvoCrossAds::getSprite(std::string_view name) {
  registerImpression(name);
  if (!decodedImage(name)) return std::make_shared<engine::Sprite>();
  return std::make_shared<engine::Sprite>(engine::SpriteFrame::fromFile(imagePath(name)));
}

void RuvoCrossAds::open(std::string_view name) { engine::openUrl(unitAddress("ads_click", name)); }

int RuvoCrossAds::getAdIdByName(std::string_view name) {
  const auto last = std::ranges::find(adsVector.rbegin(), adsVector.rend(), name, &AdsStruct::name);
  return last != adsVector.rend() ? last->id : 0;
}

void RuvoCrossAds::downloadFailScheduler(std::function<void()> callback, unsigned intervalMs) {
  // The first tick is posted from here, so that it cannot fall behind a failure that comes at once.
  engine::post(callback);
  engine::startWorker([callback = std::move(callback), intervalMs](std::stop_token stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any sleeper;
    while (!sleeper.wait_for(lock, stop, std::chrono::milliseconds(intervalMs),
                             [&] { return stop.stop_requested(); })) {
      engine::post(callback);
    }
  });
}

void RuvoCrossAds::retryDownload() {
  if (std::exchange(_isFailedDownload, false)) downloadAds();
}

struct RuvoCrossAds::Catalogue {
  // A unit with an image address, by its place in `units`.
  struct Image {
    std::size_t unit;
    // The name makes a file inside the cache's folder, and the address is one on the web.
    bool fetchable;
  };

  std::string text;
  // Absent when the text is not JSON with a list of ads.
  std::optional<std::vector<AdsStruct>> units;
  std::vector<Image> images;
};

RuvoCrossAds::Catalogue RuvoCrossAds::readCatalogue(const std::string& path) {
  Catalogue catalogue{.text = files().read(path).value_or("")};
  rapidjson::Document document;
  // The default parser recurses, so deep nesting would overflow the stack.
  document.Parse<rapidjson::kParseIterativeFlag>(catalogue.text.c_str());
  const rapidjson::Value& ads = memberOf(document, "ads");
  if (document.HasParseError() || !ads.IsArray()) return catalogue;
  std::vector<AdsStruct>& units = catalogue.units.emplace();
  units.reserve(ads.Size());
  for (const rapidjson::Value& element : ads.GetArray()) {
    if (!element.IsObject()) continue;
    const AdsStruct& unit = units.emplace_back(unitOf(element));
    if (unit.url.empty()) continue;
    catalogue.images.push_back(
        {units.size() - 1, namesAFile(unit.name) && !engine::hostOf(unit.url).empty()});
  }
  return catalogue;
}

void RuvoCrossAds::downloadAds() {
  download(_requestURL, cataloguePath(), [](bool succeeded) {
    _isFailedDownload = !succeeded;
    if (succeeded) readAds();
  });
}

// Reading and parsing a catalogue of many units takes longer than a frame, so a worker does it, and
// the rendering thread takes the units when they are ready.
void RuvoCrossAds::readAds() {
  engine::startWorker([path = cataloguePath()](const std::stop_token&) {
    engine::post([catalogue = readCatalogue(path)]() mutable { parseAds(std::move(catalogue)); });
  });
}

// The units' images are asked for in the order of the units, and then the units are stored: nothing
// can look at them in between.
void RuvoCrossAds::parseAds(Catalogue catalogue) {
  _jsonData = std::move(catalogue.text);
  if (!catalogue.units) {
    return engine::log("The promotion catalogue is not JSON with a list of ads");
  }
  std::vector<AdsStruct>& units = *catalogue.units;
  const std::vector<bool> superseded = supersededDownloads(catalogue);
  for (std::size_t i = 0; i < catalogue.images.size(); ++i) {
    const AdsStruct& unit = units[catalogue.images[i].unit];
    if (!superseded[i]) downloadImage(unit.name, unit.url);
  }
  if (adsVector.empty()) {
    adsVector = std::move(units);
  } else {
    adsVector.insert(adsVector.end(), std::make_move_iterator(units.begin()),
                     std::make_move_iterator(units.end()));
  }
}

// With every slot busy, each further download takes slot 0 from the one before it. Within one pass
// none of them can have called back before it is replaced, so only the last to take a slot is
// worth starting: a catalogue of many units would otherwise set up as many transfers in one frame.
std::vector<bool> RuvoCrossAds::supersededDownloads(const Catalogue& catalogue) {
  const std::vector<Catalogue::Image>& images = catalogue.images;
  std::vector<std::size_t> idle;
  for (std::size_t slot = 0; slot < kSlots; ++slot) {
    if (!_isDownloading.at(slot)) idle.push_back(slot);
  }
  std::vector<bool> superseded(images.size());
  std::array<std::optional<std::size_t>, kSlots> lastInSlot;
  std::size_t downloads = 0;
  for (std::size_t i = 0; i < images.size(); ++i) {
    if (!images[i].fetchable) continue;
    const std::size_t slot = downloads < idle.size() ? idle[downloads] : 0;
    ++downloads;
    std::optional<std::size_t>& last = lastInSlot.at(slot);
    if (last) superseded.at(*last) = true;
    last = i;
  }
  return superseded;
}

void RuvoCrossAds::downloadImage(const std::string& name, const std::string& url) {
  if (!namesAFile(name) || engine::hostOf(url).empty()) {
    return engine::log("Not fetching the image of promotion unit \"", name, "\" from ", url);
  }
  // The next view decodes the new file.
  download(url, imagePath(name), [path = imagePath(name)](bool succeeded) {
    if (succeeded) engine::textures().forget(path);
  });
}

void RuvoCrossAds::download(const std::string& url, const std::string& path,
                            std::function<void(bool succeeded)> onDone) {
  const int slot = getIdleDownloader();
  _isDownloading[slot] = true;
  _downloader[slot].emplace(url, path, [slot, onDone = std::move(onDone)](bool succeeded) {
    _isDownloading[slot] = false;
    if (onDone) onDone(succeeded);
  });
}

// With every slot busy, the download in slot 0 has to give way.
int RuvoCrossAds::getIdleDownloader() {
  const auto idle = std::ranges::find(_isDownloading, false);
  return idle != _isDownloading.end() ? static_cast<int>(idle - _isDownloading.begin()) : 0;
}

void RuvoCrossAds::registerImpression(std::string_view name) {
  engine::httpGet(unitAddress("ads_view", name));
}

std::string RuvoCrossAds::unitAddress(std::string_view action, std::string_view name) {
  return serverAddress(concat(action, "/", getAdIdByName(name), "/", _packageName, "/android"));
}

}  // namespace kobumi
