/*
 * Forwards plain C++ calls to Java, naming the class by a constant and the method by a string. The
 * functions keep no state: arguments go straight through, and a type in angle brackets says what
 * comes back. The compiler cannot check the method strings, so a rename on the Java side has to be
 * repeated here by hand.
 */
#include "runtime/Bridge.h"

#include "engine/java/JavaCall.h"
#include "runtime/JavaClasses.h"

namespace kobumi::bridge {

using engine::callJava;

void logScreen(const char* name) { callJava(java::kFirebase, "logScreen", name); }
// Goes through the screen call, so the name is logged as a screen; the Java logEvent takes a
// category and an action and is reached through logAction.
void logEvent(const char* name) { logScreen(name); }
void logAction(const char* category, const char* action) {
  callJava(java::kFirebase, "logEvent", category, action);
}
void logScreenGA(const char* name) { callJava(java::kAnalytics, "logScreen", name); }
void logEventGA(const char* category, const char* action) {
  callJava(java::kAnalytics, "logEvent", category, action);
}

bool isInternetAvailable() { return callJava<bool>(java::kDevice, "hasInternetAccess"); }
// Answers with the connection state alone; no banner is consulted.
bool isBannerLoaded() { return isInternetAvailable(); }
std::string getUUID() { return callJava<std::string>(java::kDevice, "getUUID"); }
std::string getCountry() { return callJava<std::string>(java::kDevice, "getCountry"); }
std::string getPackageName() { return callJava<std::string>(java::kDevice, "getPackageName"); }
// The text is the return value, so the caller waits until the Java method is done.
std::string getStringFromURL(const char* url) {
  return callJava<std::string>(java::kDevice, "getStringFromURL", url);
}
bool isAppInstalled(const char* packageName) {
  return callJava<bool>(java::kDevice, "isAppInstalled", packageName);
}
bool isTablet() { return callJava<bool>(java::kDevice, "isTablet"); }
int getVersionSDK() { return callJava<int>(java::kDevice, "getVersionSDK"); }
// Java hands back a float, and widening it to double adds no precision.
double getAvailableMemory() { return callJava<float>(java::kDevice, "getAvailableMemory"); }
int getDeviceCapabilityCode() { return callJava<int>(java::kDevice, "getDeviceCapabilityCode"); }

void displayToast(const char* text, int duration) {
  callJava(java::kDevice, "showToast", text, duration);
}
void showMore() { callJava(java::kDevice, "showMore"); }
void showMail() { callJava(java::kDevice, "showMail"); }
void showRate() { callJava(java::kDevice, "showRate"); }
void openOtherApps(const char* packageName) {
  callJava(java::kDevice, "openOtherApp", packageName);
}
// No handle is returned and nothing here remembers an open dialog, so the caller has to pair this
// with hideLoadingDialog.
void showLoadingDialog(const char* title, const char* text) {
  callJava(java::kDevice, "showLoadingDialog", title, text);
}
void hideLoadingDialog() { callJava(java::kDevice, "hideLoadingDialog"); }
void showDialogUpdate(bool required) { callJava(java::kDevice, "showDialogUpdate", required); }
// The Java method is a general file copy: the source path goes first, then the file name.
void copyScreenshot(const char* path, const char* fileName) {
  callJava(java::kDevice, "copyFileToSD", path, fileName);
}
void exitApp() { callJava(java::kDevice, "exit"); }
void clearAllNotification() { callJava(java::kNotifyingActivity, "clearAllNotification"); }
void updateNotification(int id, const char* title, const char* text) {
  callJava(java::kNotifyingActivity, "updateNotification", id, title, text);
}

void loginFB() { callJava(java::kFacebook, "login"); }
void shareFB() { callJava(java::kSharingActivity, "share"); }
// The Java names in this group are not uniform: four end in GPGS, while isScoreLoaded and getScore
// do not.
bool isGPGSignedIn() { return callJava<bool>(java::kPlayGames, "getSignedInGPGS"); }
void GPGOpenLeaderboard() { callJava(java::kPlayGames, "getLeaderboardGPGS"); }
void GPGSubmitScore(int score, const char* leaderboard) {
  callJava(java::kPlayGames, "submitScoreGPGS", score, leaderboard);
}
std::string GPGGetPlayerName() {
  return callJava<std::string>(java::kPlayGames, "getPlayerNameGPGS");
}
bool GPGIsScoreLoaded(const char* leaderboard) {
  return callJava<bool>(java::kPlayGames, "isScoreLoaded", leaderboard);
}
// The plain int carries no separate flag for a score that has not arrived; GPGIsScoreLoaded asks
// about that for the same leaderboard.
int GPGGetScore(const char* leaderboard) {
  return callJava<int>(java::kPlayGames, "getScore", leaderboard);
}

}  // namespace kobumi::bridge
