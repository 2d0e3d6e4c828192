#include "promo/RuvoAds.h"

#include <array>
#include <utility>

#include "engine/java/JavaCall.h"
#include "promo/AdWrappers.h"
#include "promo/RuvoAdsListener.h"

namespace kobumi {
namespace {

using engine::callJava;

// The wrapper that answers each kind of request; empty where the service has none.
struct Wrappers {
  std::string_view banner;
  std::string_view bannerReadiness;
  std::string_view bannerBackdrop;
  std::string_view interstitial;
  std::string_view interstitialFallback;
  std::string_view video;
};

// In the order of RuvoAds::Service.
constexpr std::array kServices{
    Wrappers{.banner = java::kAdMobBanner,
             .bannerBackdrop = java::kAdMobBanner,
             .interstitial = java::kAdMobInterstitial},
    Wrappers{.banner = java::kVmaxBanner,
             .interstitial = java::kVmaxInterstitial,
             .video = java::kVmaxVideo},
    Wrappers{.banner = java::kKidozBanner,
             .bannerReadiness = java::kKidozBanner,
             .bannerBackdrop = java::kKidozBanner,
             .interstitial = java::kKidozInterstitial},
    Wrappers{.banner = java::kAdMobBanner,
             .bannerReadiness = java::kAdMobBanner,
             .bannerBackdrop = java::kAdMobBanner,
             .interstitial = java::kAdMobInterstitial,
             .interstitialFallback = java::kKidozInterstitial},
};

bool isKnownService() {
  return RuvoAds::_AdServiceID >= 0 && RuvoAds::_AdServiceID < std::ssize(kServices);
}

Wrappers service() {
  return isKnownService() ? kServices[static_cast<std::size_t>(RuvoAds::_AdServiceID)] : Wrappers{};
}

template <class... Arguments>
void request(std::string_view wrapper, std::string_view method, Arguments... arguments) {
  if (!wrapper.empty()) callJava(wrapper, method, arguments...);
}

bool ask(std::string_view wrapper, std::string_view method) {
  return !wrapper.empty() && callJava<bool>(wrapper, method);
}

bool hasInterstitial(std::string_view wrapper) { return ask(wrapper, "isInterstitialReady"); }

}  // namespace

void RuvoAds::reset() {
  _AdServiceID = AdMobThenKidoz;
  _isFirstAd = true;
  _allowBanner = true;
  _crossInterstitialCounter = 0;
  RuvoAdsListener::_bannerFailCount = 0;
}

bool RuvoAds::isBannerReady() { return ask(service().bannerReadiness, "isBannerReady"); }

void RuvoAds::showBanner() {
  hideBanner();
  _allowBanner = true;
  request(service().banner, "showBanner");
}

void RuvoAds::hideBanner() {
  _allowBanner = false;
  request(service().banner, "hideBanner");
}

void RuvoAds::setBannerToTop() { request(service().banner, "changeBannerToTop"); }

void RuvoAds::setBannerToBottom() { request(service().banner, "changeBannerToBottom"); }

void RuvoAds::setBannerBackdropVisible(bool visible) {
  request(service().bannerBackdrop, "setBackdropVisibility", visible);
}

bool RuvoAds::isInterstitialReady() {
  return hasInterstitial(service().interstitial) || hasInterstitial(service().interstitialFallback);
}

void RuvoAds::showInterstitial(bool flag) {
  if (std::exchange(_isFirstAd, false)) return;
  const Wrappers wrappers = service();
  if (_AdServiceID == Vmax) return request(wrappers.interstitial, "showInterstitial");
  const bool fallBack =
      !wrappers.interstitialFallback.empty() && !hasInterstitial(wrappers.interstitial);
  request(fallBack ? wrappers.interstitialFallback : wrappers.interstitial, "showInterstitialAds",
          flag);
}

bool RuvoAds::isInterstitialVideoAvailable() {
  const std::string_view video = service().video;
  return video.empty() ? isInterstitialReady() : ask(video, "isInterstitialVideoAvailable");
}

void RuvoAds::showInterstitialVideo() {
  if (!isInterstitialVideoAvailable()) showInterstitial(true);
  if (!service().video.empty()) {
    request(service().video, "showInterstitialVideo");
  } else if (isKnownService()) {
    showInterstitial(true);
  }
}

void RuvoAds::showCrossInterstitial() {
  if (++_crossInterstitialCounter % 2 == 0) request(java::kChartboost, "showCrossInterstitial");
}

bool RuvoAds::isTriggeredAdsReady() { return ask(java::kAdMobTriggered, "isTriggeredAdsReady"); }

void RuvoAds::showTriggeredAds() { request(java::kAdMobTriggered, "showTriggeredAds"); }

}  // namespace kobumi
