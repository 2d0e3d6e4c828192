// The goodbye: Kobumi waves and says it, and the app ends. Nothing leads back from here.
#pragma once

#include "runtime/Screen.h"

namespace kobumi {

class SceneBye final : public Screen {
 public:
  static ScenePtr scene();

 private:
  void init() override;
  void playOpening() override;
};

}  // namespace kobumi
