// The main menu: a living forest under the title, from which the child goes on to play and the
// parent to the parents' area ("khusus ortu"), the store or the way out.
#pragma once

#include "runtime/Screen.h"
#include "shell/MenuCharacters.h"

namespace kobumi {

class SceneMenu final : public Screen {
 public:
  static ScenePtr scene();

 private:
  enum Destination : int { Exit = 0, Parents = 1, WorldChooser = 2, Store = 100 };

  void init() override;
  void addButtons();
  void playOpening() override;
  // "Foliage": one more leaf falls.
  void dedaunan();
  void leave() override;

  void touchBegan(Vec2 point) override;
  void backPressed() override;
  void ButtonPlayCallback();
  void ButtonKhususOrtuCallback();

  // The cross-promotion's exit dialog. The buttons are disabled for as long as it is up.
  void openExitDialog();
  void closeExitCallback();

  // The title shrinks, springs back and speaks; the screen waits until its second line.
  void titleClick();
  void subTitle();
  void titleEnd() { clickTitle = false; }

  MenuCharacters characters_;
  Sprite* spriteTitle = nullptr;
  Menu* mainMenu = nullptr;
  Button* buttonKhususOrtu = nullptr;
  Button* buttonPlay = nullptr;
  Toggle* buttonMusik = nullptr;
  // Set while the title is busy.
  bool clickTitle = false;
};

}  // namespace kobumi
