// The ad functions from before RuvoAds, which the library still exports. Each makes one fixed call,
// and knows nothing of the facade's service or state.
#include <jni.h>

#include "engine/java/JavaCall.h"
#include "promo/AdWrappers.h"

namespace kobumi {

using engine::callJava;

extern "C" {

// These names lack the Java_ prefix, so the machine does not bind them as native methods; native
// code finds them by their plain exported names, which must therefore stay as they are. They take
// no JNIEnv and leave the way into Java to callJava.
JNIEXPORT void showBanner() { callJava(java::kVmaxBanner, "showBanner"); }
JNIEXPORT void hideBanner() { callJava(java::kVmaxBanner, "hideBanner"); }
JNIEXPORT void changeBannerToTop() { callJava(java::kVmaxBanner, "changeBannerToTop"); }
JNIEXPORT void changeBannerToBottom() { callJava(java::kVmaxBanner, "changeBannerToBottom"); }
// The Java method has the same name as for showBanner, and the class alone decides whose banner it
// is.
JNIEXPORT void showBannerAdmob() { callJava(java::kAdMobBanner, "showBanner"); }
JNIEXPORT void hideBannerAdmob() { callJava(java::kAdMobBanner, "hideBanner"); }

// This and showInterstitial make the same call under two exported names.
JNIEXPORT void showCrossPromotion() { callJava(java::kChartboost, "showCrossInterstitial"); }
JNIEXPORT void showInterstitial() { callJava(java::kChartboost, "showCrossInterstitial"); }
JNIEXPORT void showInterstitialID() { callJava(java::kChartboost, "showInterstitialID"); }
JNIEXPORT void showInterstitialEN() { callJava(java::kChartboost, "showInterstitialEN"); }
// Differs from showCloseAdsMust only in the Java method it calls.
JNIEXPORT void showCloseAds() { callJava(java::kVmaxInterstitial, "showInterstitial"); }
JNIEXPORT void showCloseAdsMust() { callJava(java::kVmaxInterstitial, "showInterstitialMust"); }
JNIEXPORT void showInterstitialAdmob() {
  callJava(java::kAdMobInterstitial, "showInterstitialAds");
}

// The answer comes from Java at the time of asking and is not kept. showInterstitialVideo does not
// ask for itself, so checking first is up to the caller.
JNIEXPORT bool isInterstitialVideoAvailable() {
  return callJava<bool>(java::kVmaxVideo, "isInterstitialVideoAvailable");
}
JNIEXPORT void showInterstitialVideo() { callJava(java::kVmaxVideo, "showInterstitialVideo"); }
// Java calls this state "loaded", not "available".
JNIEXPORT bool isRewardVideoAvailable() {
  return callJava<bool>(java::kAdMobRewardedVideo, "isRewardedVideoLoaded");
}
JNIEXPORT void showRewardVideo() { callJava(java::kAdMobRewardedVideo, "showRewardedVideo"); }
// Pairs with showTriggeredAds on the same class, which likewise makes no check here.
JNIEXPORT bool isTriggeredAdsReady() {
  return callJava<bool>(java::kAdMobTriggered, "isTriggeredAdsReady");
}
JNIEXPORT void showTriggeredAds() { callJava(java::kAdMobTriggered, "showTriggeredAds"); }

}  // extern "C"
}  // namespace kobumi
