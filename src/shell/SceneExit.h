// The screen before the way out ("keluar"): it asks for a review, and leads back to the main menu
// or on to the goodbye.
#pragma once

#include "runtime/Screen.h"

namespace kobumi {

class SceneExit final : public Screen {
 public:
  static ScenePtr scene();

 private:
  enum Destination : int { MainMenu, Goodbye };

  void init() override;
  void leave() override;

  void backPressed() override { ButtonCloseCallback(); }
  void ButtonCloseCallback() { clickAndClose(MainMenu); }
  void ButtonKeluarCallback() { clickAndClose(Goodbye); }
  void ButtonReviewCallback();
  void clickAndClose(Destination destination);
};

}  // namespace kobumi
