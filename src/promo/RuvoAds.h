// The one place through which screens ask the ad networks for banners and interstitials. The
// networks live in the Java part; a request that it cannot serve does nothing, a query gives false.
#pragma once

#include <atomic>

namespace kobumi {

class RuvoAds {
 public:
  // The values of _AdServiceID. With any other, no request reaches a network that it would pick.
  enum Service : int { AdMob, Vmax, Kidoz, AdMobThenKidoz };

  // Restores the values at load, the listener's too.
  static void reset();

  static bool isBannerReady();
  // Hides the current banner first.
  static void showBanner();
  // Any thread may call this.
  static void hideBanner();
  static void setBannerToTop();
  static void setBannerToBottom();
  static void setBannerBackdropVisible(bool visible);

  static bool isInterstitialReady();
  // The first request of a run is swallowed. What the flag means is up to the network's wrapper.
  static void showInterstitial(bool flag);
  static bool isInterstitialVideoAvailable();
  static void showInterstitialVideo();

  // Every second call requests one.
  static void showCrossInterstitial();

  static bool isTriggeredAdsReady();
  static void showTriggeredAds();

  static inline int _AdServiceID = AdMobThenKidoz;
  static inline bool _isFirstAd = true;
  // Whether the screens want a banner now; the wrappers' threads read and clear it too.
  static inline std::atomic<bool> _allowBanner = true;
  static inline int _crossInterstitialCounter = 0;
  // Part of the class's interface; no operation uses them.
  static inline int _intersititalCounter = 0;
  static inline int _interstitialPriorTo = 0;
  static inline int _bannerPriorTo = 0;
};

}  // namespace kobumi
