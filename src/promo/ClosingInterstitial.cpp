#include "promo/ClosingInterstitial.h"

#include "promo/RuvoAds.h"
#include "promo/RuvoCrossAdsInterstitial.h"

namespace kobumi {

void closeThroughInterstitial(std::function<void()> afterClosing) {
  RuvoAds::hideBanner();
  if (RuvoAds::isInterstitialReady() || !RuvoCrossAdsInterstitial::isLoaded()) {
    RuvoAds::showInterstitial(true);
    afterClosing();
  } else {
    RuvoCrossAdsInterstitial::showInterstitial(std::move(afterClosing));
  }
}

}  // namespace kobumi
