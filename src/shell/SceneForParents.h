// The parents' area: a greeting, the music switch, the way to the credits page and the app's
// version.
#pragma once

#include "shell/ForestScreen.h"

namespace kobumi {

class SceneForParents final : public ForestScreen {
 public:
  static ScenePtr scene();

 private:
  static constexpr int kCredits = 3;

  void init() override;
  void addVersion();
  void leave() override;

  // "Pengaturan": settings.
  void ButtonPengaturanCallback();
};

}  // namespace kobumi
