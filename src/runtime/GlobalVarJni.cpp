/*
 * Forwards the screens' requests to the platform. Most go straight to the bridge, whose failures
 * come back as false, 0 or an empty text, so a caller cannot tell them from a real answer of that
 * value. Web pages and the app's version go through the engine instead.
 */
#include "runtime/GlobalVarJni.h"

#include "BuildSettings.h"
#include "engine/Outside.h"
#include "engine/io/Files.h"
#include "runtime/Bridge.h"

namespace kobumi {

void GlobalVarJni::jniShowMail() { bridge::showMail(); }
void GlobalVarJni::jniShowRate() { bridge::showRate(); }
void GlobalVarJni::jniShowMore() { bridge::showMore(); }
void GlobalVarJni::jniOpenOtherApps(const std::string& packageName) {
  bridge::openOtherApps(packageName.c_str());
}
void GlobalVarJni::jniDisplayToast(const std::string& text, int duration) {
  bridge::displayToast(text.c_str(), duration);
}
void GlobalVarJni::jniShowLoadingDialog(const std::string& title, const std::string& text) {
  bridge::showLoadingDialog(title.c_str(), text.c_str());
}
void GlobalVarJni::jniHideLoadingDialog() { bridge::hideLoadingDialog(); }
void GlobalVarJni::jniCopyScreenshot(const std::string& fileName) {
  // The Java part gets the full path in the writable folder and the bare name. The joined path is
  // a temporary that lives until the call returns.
  bridge::copyScreenshot((engine::files().writablePath() + fileName).c_str(), fileName.c_str());
}

// A string_view need not end in a null character, so the address is copied into a string.
void GlobalVarJni::jniShowUrl(std::string_view url) { engine::openUrl(std::string(url)); }
void GlobalVarJni::jniShowFB() { jniShowUrl(settings::kFacebookUrl); }
void GlobalVarJni::jniShowInstagram() { jniShowUrl(settings::kInstagramUrl); }
void GlobalVarJni::jniShowTwitter() { jniShowUrl(settings::kTwitterUrl); }
void GlobalVarJni::jniShowGooglePlus() { jniShowUrl(settings::kGooglePlusUrl); }

int GlobalVarJni::jniGetDeviceCapabilityCode() { return bridge::getDeviceCapabilityCode(); }
// Asks the platform anew at every call. A failed query gives 0, which counts as a normal device.
bool GlobalVarJni::isLowEndDevice() { return jniGetDeviceCapabilityCode() == 1; }

bool GlobalVarJni::jniIsTablet() { return bridge::isTablet(); }
int GlobalVarJni::jniGetSDKVersionInt() { return bridge::getVersionSDK(); }
int GlobalVarJni::jniGetAndroidSDKVersion() { return bridge::getVersionSDK(); }
// False also when the query itself fails, not just when the device is offline.
bool GlobalVarJni::jniHasInternet() { return bridge::isInternetAvailable(); }
std::string GlobalVarJni::jniGetUUID() { return bridge::getUUID(); }
std::string GlobalVarJni::jniGetCountry() { return bridge::getCountry(); }
std::string GlobalVarJni::jniGetStringFromURL(const std::string& url) {
  return bridge::getStringFromURL(url.c_str());
}
std::string GlobalVarJni::jniGetPackageName() { return bridge::getPackageName(); }
std::string GlobalVarJni::jniGetVersion() { return engine::appVersion(); }

std::string GlobalVarJni::jniGetName() { return {}; }

}  // namespace kobumi
