// The first screen. It shows the maker's logo, unpacks the asset tree when that is not yet done,
// loads the texture packs and goes on to the title parade. All it shows is packaged with the app.
#pragma once

#include <string>

#include "runtime/Screen.h"

namespace kobumi {

class SceneSplash final : public Screen {
 public:
  static ScenePtr scene();

 private:
  void init() override;
  // Returns when the next streak would be due.
  float addStreaks();
  void addLogo();
  void addProgress();

  static void playRuvoKarya();
  void endLogo();
  void update() override;
  void loadAsset();
  void finish();

  std::string packBase_;
  Sprite* barPanel_ = nullptr;
  ProgressBar* bar_ = nullptr;
  Label* progressLabel_ = nullptr;
};

}  // namespace kobumi
