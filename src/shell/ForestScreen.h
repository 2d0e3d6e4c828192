// What the world chooser and the parents' pages have in common: the forest's sounds while they are
// open, and a back key that does what their Home or Close button does.
#pragma once

#include "runtime/Screen.h"

namespace kobumi {

inline constexpr std::string_view kForestAmbience = "sfx/hutan";
inline constexpr std::string_view kMeadowBackdrop = "BGNotifikasi.jpg";

class ForestScreen : public Screen {
 protected:
  // The destination code of Home or Close.
  static constexpr int kBack = 0;

  void addCloseButton(Menu& menu, Vec2 place);
  void ButtonCloseCallback() { closeByButton(kBack); }
  void playOpening() override;

 private:
  void backPressed() override { ButtonCloseCallback(); }
};

}  // namespace kobumi
