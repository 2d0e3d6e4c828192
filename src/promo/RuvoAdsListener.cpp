#include "promo/RuvoAdsListener.h"

#include "promo/RuvoAds.h"

namespace kobumi {
namespace {

void hideUnwantedBanner() {
  if (!RuvoAds::_allowBanner) RuvoAds::hideBanner();
}

}  // namespace

void RuvoAdsListener::onBannerLoaded() {
  _bannerFailCount = 0;
  hideUnwantedBanner();
}

void RuvoAdsListener::onBannerFailedToLoad() { hideUnwantedBanner(); }

}  // namespace kobumi
