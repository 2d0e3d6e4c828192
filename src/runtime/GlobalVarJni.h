// The side of GlobalVar through which screens reach the platform: the Java part's device queries
// and system actions, and the pages that open outside the app.
#pragma once

#include <string>
#include <string_view>

namespace kobumi {

class GlobalVarJni {
 public:
  static void jniShowMail();
  static void jniShowRate();
  static void jniShowMore();
  static void jniOpenOtherApps(const std::string& packageName);
  static void jniDisplayToast(const std::string& text, int duration);
  static void jniShowLoadingDialog(const std::string& title, const std::string& text);
  static void jniHideLoadingDialog();
  static void jniCopyScreenshot(const std::string& fileName);

  // These open an address outside the app.
  static void jniShowUrl(std::string_view url);
  static void jniShowFB();
  static void jniShowInstagram();
  static void jniShowTwitter();
  static void jniShowGooglePlus();

  // Code 1 is a low-end device, any other a normal one.
  static int jniGetDeviceCapabilityCode();
  static bool isLowEndDevice();

  static bool jniIsTablet();
  static int jniGetSDKVersionInt();
  static int jniGetAndroidSDKVersion();
  static bool jniHasInternet();
  static std::string jniGetUUID();
  static std::string jniGetCountry();
  static std::string jniGetStringFromURL(const std::string& url);
  static std::string jniGetPackageName();
  static std::string jniGetVersion();

  // Always empty: the app knows no player names.
  static std::string jniGetName();
};

}  // namespace kobumi
