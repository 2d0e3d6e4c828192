// The app as the engine sees it: it starts the services and the first screen, and pauses the app
// while it is in the background.
#pragma once

#include "engine/Application.h"

namespace kobumi {

class AppDelegate final : public engine::Application {
 public:
  // A new delegate is a new run of the app: the services' statics start from their values at load.
  AppDelegate();

  const char* windowTitle() const override { return "Kobumi Taman Satwa"; }
  const char* messageFont() const override;
  engine::GlContextAttributes glContextAttributes() const override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

 private:
  bool musicWasPlaying = false;
};

}  // namespace kobumi
