// The library's boundary to Java, written down apart from the code: what it exports, and the one
// static call that each plain function makes.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace kobumi::test {

// A signature is shortened to its codes, with S for a String.
struct PlainExport {
  // The plain function's own name, which need not match the Java method: logEvent calls logScreen,
  // and logAction calls logEvent.
  std::string_view name;
  // Either a bare class name, which classPathOf() completes with its package, or a full path that
  // begins with "com/".
  std::string_view javaClass;
  // Does not identify a row, even together with the class: isBannerLoaded and isInternetAvailable
  // both call hasInternetAccess on the same class.
  std::string_view method;
  // Arguments in parentheses, then the result: "(ISS)V" takes an int and two Strings and returns
  // nothing. In JNI itself S stands for a short, so this form has to be expanded to
  // Ljava/lang/String; before the JVM sees it.
  std::string_view signature;
};

// The array takes its size from the rows, so a new export needs only its row here. The AppActivity
// rows spell out their full path because they lie in packages that classPathOf() would not supply.
inline constexpr auto kPlainExports = std::to_array<PlainExport>({
    {"logScreen", "FirebaseWrapper", "logScreen", "(S)V"},
    {"logEvent", "FirebaseWrapper", "logScreen", "(S)V"},
    {"logAction", "FirebaseWrapper", "logEvent", "(SS)V"},
    {"logScreenGA", "AnalyticsWrapper", "logScreen", "(S)V"},
    {"logEventGA", "AnalyticsWrapper", "logEvent", "(SS)V"},
    {"isBannerLoaded", "RavorodoVarivov", "hasInternetAccess", "()Z"},
    {"getUUID", "RavorodoVarivov", "getUUID", "()S"},
    {"getCountry", "RavorodoVarivov", "getCountry", "()S"},
    {"isInternetAvailable", "RavorodoVarivov", "hasInternetAccess", "()Z"},
    {"displayToast", "RavorodoVarivov", "showToast", "(SI)V"},
    {"showMore", "RavorodoVarivov", "showMore", "()V"},
    {"showMail", "RavorodoVarivov", "showMail", "()V"},
    {"isAppInstalled", "RavorodoVarivov", "isAppInstalled", "(S)Z"},
    {"openOtherApps", "RavorodoVarivov", "openOtherApp", "(S)V"},
    {"getStringFromURL", "RavorodoVarivov", "getStringFromURL", "(S)S"},
    {"getPackageName", "RavorodoVarivov", "getPackageName", "()S"},
    {"loginFB", "FacebookWrapper", "login", "()V"},
    {"showLoadingDialog", "RavorodoVarivov", "showLoadingDialog", "(SS)V"},
    {"hideLoadingDialog", "RavorodoVarivov", "hideLoadingDialog", "()V"},
    {"isTablet", "RavorodoVarivov", "isTablet", "()Z"},
    {"getVersionSDK", "RavorodoVarivov", "getVersionSDK", "()I"},
    {"getAvailableMemory", "RavorodoVarivov", "getAvailableMemory", "()F"},
    {"getDeviceCapabilityCode", "RavorodoVarivov", "getDeviceCapabilityCode", "()I"},
    {"clearAllNotification", "com/ruvokarya/rumahceria/AppActivity", "clearAllNotification", "()V"},
    {"updateNotification", "com/ruvokarya/rumahceria/AppActivity", "updateNotification", "(ISS)V"},
    {"showDialogUpdate", "RavorodoVarivov", "showDialogUpdate", "(Z)V"},
    {"copyScreenshot", "RavorodoVarivov", "copyFileToSD", "(SS)V"},
    {"exitApp", "RavorodoVarivov", "exit", "()V"},
    {"isGPGSignedIn", "CreativePlayGames", "getSignedInGPGS", "()Z"},
    {"GPGOpenLeaderboard", "CreativePlayGames", "getLeaderboardGPGS", "()V"},
    {"GPGSubmitScore", "CreativePlayGames", "submitScoreGPGS", "(IS)V"},
    {"GPGGetPlayerName", "CreativePlayGames", "getPlayerNameGPGS", "()S"},
    {"GPGIsScoreLoaded", "CreativePlayGames", "isScoreLoaded", "(S)Z"},
    {"GPGGetScore", "CreativePlayGames", "getScore", "(S)I"},
    {"showRate", "RavorodoVarivov", "showRate", "()V"},
    {"shareFB", "com/kebunkode/rumahdadu/AppActivity", "share", "()V"},
    {"showBanner", "VmaxBannerWrapperNoAPI", "showBanner", "()V"},
    {"hideBanner", "VmaxBannerWrapperNoAPI", "hideBanner", "()V"},
    {"changeBannerToTop", "VmaxBannerWrapperNoAPI", "changeBannerToTop", "()V"},
    {"changeBannerToBottom", "VmaxBannerWrapperNoAPI", "changeBannerToBottom", "()V"},
    {"showInterstitial", "ChartboostWrapper", "showCrossInterstitial", "()V"},
    {"showCrossPromotion", "ChartboostWrapper", "showCrossInterstitial", "()V"},
    {"showInterstitialID", "ChartboostWrapper", "showInterstitialID", "()V"},
    {"showInterstitialEN", "ChartboostWrapper", "showInterstitialEN", "()V"},
    {"isInterstitialVideoAvailable", "VmaxInterstitialVideoWrapper", "isInterstitialVideoAvailable",
     "()Z"},
    {"isRewardVideoAvailable", "AdMobRewardedVideoWrapper", "isRewardedVideoLoaded", "()Z"},
    {"showRewardVideo", "AdMobRewardedVideoWrapper", "showRewardedVideo", "()V"},
    {"showCloseAds", "VmaxInterstitialWrapper", "showInterstitial", "()V"},
    {"showCloseAdsMust", "VmaxInterstitialWrapper", "showInterstitialMust", "()V"},
    {"isTriggeredAdsReady", "AdMobTriggeredAdsWrapper", "isTriggeredAdsReady", "()Z"},
    {"showBannerAdmob", "AdMobBannerWrapper", "showBanner", "()V"},
    {"hideBannerAdmob", "AdMobBannerWrapper", "hideBanner", "()V"},
    {"showInterstitialVideo", "VmaxInterstitialVideoWrapper", "showInterstitialVideo", "()V"},
    {"showTriggeredAds", "AdMobTriggeredAdsWrapper", "showTriggeredAds", "()V"},
    {"showInterstitialAdmob", "AdMobInterstitialAdsWrapper", "showInterstitialAds", "()V"},
});

// The opposite direction to PlainExport: a native method that Java declares and calls, and that
// the library implements. The JVM knows it by class, method and signature, and symbolOf() gives
// the name under which the library must export it.
struct Callback {
  std::string_view javaClass;
  std::string_view method;
  // Shortened as in PlainExport. The default lets a row for a method without arguments stop after
  // its name. CallbacksTest tells only "(S)V" from the rest and binds the rest as "()V", so a
  // callback of another shape needs a change there too.
  std::string_view signature = "()V";
};

// The same method name recurs under several classes, so only class and name together identify a
// callback. CallbacksTest also goes by the names: it expects those that start with "onBanner",
// loaded or not, to hide a banner that is not wanted.
inline constexpr auto kCallbacks = std::to_array<Callback>({
    {"RavorodoVarivov", "onCopyFileToSDSuccess", "(S)V"},
    {"RavorodoVarivov", "onAppPaused"},
    {"RavorodoVarivov", "onAppResumed"},
    {"AmazonInterstitialAdsWrapper", "onAmazonInterstitialShown"},
    {"AdMobInterstitialAdsWrapper", "onInterstitialShown"},
    {"VmaxInterstitialWrapper", "onInterstitialShown"},
    {"ChartboostWrapper", "onInterstitialShown"},
    {"InmobiInterstitialAdsWrapper", "onInterstitialShown"},
    {"KidozInterstitialAdsWrapper", "onInterstitialShown"},
    {"AmazonInterstitialAdsWrapper", "onAmazonInterstitialDismissed"},
    {"AdMobInterstitialAdsWrapper", "onInterstitialDismissed"},
    {"VmaxInterstitialWrapper", "onInterstitialDismissed"},
    {"ChartboostWrapper", "onInterstitialDismissed"},
    {"InmobiInterstitialAdsWrapper", "onInterstitialDismissed"},
    {"KidozInterstitialAdsWrapper", "onInterstitialDismissed"},
    {"AdMobBannerWrapper", "onBannerLoaded"},
    {"InmobiBannerAdsWrapper", "onBannerLoaded"},
    {"KidozBannerWrapper", "onBannerLoaded"},
    {"AdMobBannerWrapper", "onBannerNotLoaded"},
    {"InmobiBannerAdsWrapper", "onBannerNotLoaded"},
    {"KidozBannerWrapper", "onBannerNotLoaded"},
});

// Gives the path with slashes, as JNI's class lookup takes it, not the dotted Java name.
inline std::string classPathOf(std::string_view javaClass) {
  if (javaClass.starts_with("com/")) return std::string(javaClass);
  // Only these two classes lie in the wrapper package. Any other bare name falls through to the
  // library package without complaint, so a further class of the wrapper package has to be added
  // here, or its path will be wrong.
  const bool isWrapper = javaClass == "RavorodoVarivov" || javaClass == "CreativePlayGames";
  return std::string(isWrapper ? "com/ruvokarya/wrapper/" : "com/ruvokarya/library/")
      .append(javaClass);
}

// By JNI's rule for naming a native method.
inline std::string symbolOf(const Callback& callback) {
  std::string symbol = "Java_" + classPathOf(callback.javaClass) + "_";
  // JNI writes a package separator as an underscore, so library/ChartboostWrapper becomes
  // library_ChartboostWrapper. It would write an underscore within a name as _1, which is not done
  // here, so the classes and methods in the table must have none.
  std::ranges::replace(symbol, '/', '_');
  // The method's name ends the symbol. JNI adds the argument types only for overloaded native
  // methods, so a class in the table must not overload a callback.
  return symbol.append(callback.method);
}

}  // namespace kobumi::test
