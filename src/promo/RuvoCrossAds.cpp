#include "promo/RuvoCrossAds.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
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

void RuvoCrossAds::downloadAds() {
  download(_requestURL, cataloguePath(), [](bool succeeded) {
    _isFailedDownload = !succeeded;
    if (!succeeded) return;
    _jsonData = files().read(cataloguePath()).value_or("");
    parseAds();
  });
}

void RuvoCrossAds::parseAds() {
  rapidjson::Document catalogue;
  // The default parser recurses, so deep nesting would overflow the stack.
  catalogue.Parse<rapidjson::kParseIterativeFlag>(_jsonData.c_str());
  const rapidjson::Value& ads = memberOf(catalogue, "ads");
  if (catalogue.HasParseError() || !ads.IsArray()) {
    return engine::log("The promotion catalogue is not JSON with a list of ads");
  }
  for (const rapidjson::Value& element : ads.GetArray()) {
    if (!element.IsObject()) continue;
    const AdsStruct& unit = adsVector.emplace_back(unitOf(element));
    if (!unit.url.empty()) downloadImage(unit.name, unit.url);
  }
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
