// What the app does on the reports of the Java class RavorodoVarivov. They may arrive on any
// thread, so each hands its work to the rendering thread.
#pragma once

#include <string>

namespace kobumi {

class RavorodoVarivovListener {
 public:
  static void onCopyFileToSDSuccess(const std::string& text);
  static void onAppPaused();
  // Unlike the application delegate, this resumes the music whoever paused it.
  static void onAppResumed();
};

}  // namespace kobumi
