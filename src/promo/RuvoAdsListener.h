// Hears the ad wrappers' reports, on threads of the Java part's choosing. Its one job is to hide a
// banner that arrives after the screens stopped wanting one.
#pragma once

#include <atomic>

namespace kobumi {

class RuvoAdsListener {
 public:
  // The app carries on behind an interstitial, so these two have nothing to do.
  static void onInterstitialShown() {}
  static void onInterstitialDismissed() {}

  static void onBannerLoaded();
  static void onBannerFailedToLoad();

  static inline std::atomic<int> _bannerFailCount = 0;
};

}  // namespace kobumi
