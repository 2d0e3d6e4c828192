// The platform bridge: each function makes one static call into the Java part, and gives false, 0
// or an empty text when that fails. Texts are UTF-8, and a null text counts as empty. The library
// exports these functions under their plain names.
#pragma once

#include <string>

namespace kobumi::bridge {

#pragma GCC visibility push(default)
extern "C" {

// Analytics. logEvent reports a screen view, as logScreen does; the event call is logAction.
void logScreen(const char* name);
void logEvent(const char* name);
void logAction(const char* category, const char* action);
void logScreenGA(const char* name);
void logEventGA(const char* category, const char* action);

// The device. isBannerLoaded is another name for the internet check.
bool isInternetAvailable();
bool isBannerLoaded();
std::string getUUID();
std::string getCountry();
std::string getPackageName();
std::string getStringFromURL(const char* url);
bool isAppInstalled(const char* packageName);
bool isTablet();
int getVersionSDK();
double getAvailableMemory();
int getDeviceCapabilityCode();

// System actions.
void displayToast(const char* text, int duration);
void showMore();
void showMail();
void showRate();
void openOtherApps(const char* packageName);
void showLoadingDialog(const char* title, const char* text);
void hideLoadingDialog();
void showDialogUpdate(bool required);
void copyScreenshot(const char* path, const char* fileName);
void exitApp();
void clearAllNotification();
void updateNotification(int id, const char* title, const char* text);

// Social and game services.
void loginFB();
void shareFB();
bool isGPGSignedIn();
void GPGOpenLeaderboard();
void GPGSubmitScore(int score, const char* leaderboard);
std::string GPGGetPlayerName();
bool GPGIsScoreLoaded(const char* leaderboard);
int GPGGetScore(const char* leaderboard);
}
#pragma GCC visibility pop

}  // namespace kobumi::bridge
