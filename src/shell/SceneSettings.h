// The credits page: what the app is for, who made it, and the ways to reach the maker, all of which
// open outside the app.
#pragma once

#include <string>

#include "runtime/GlobalVar.h"
#include "shell/ForestScreen.h"

namespace kobumi {

class SceneSettings final : public ForestScreen {
 public:
  static ScenePtr scene();

 private:
  void init() override;
  void addGreeting();
  void addButtons();
  void leave() override;

  void ButtonGPlusCallback() { followLink("GooglePlus", GlobalVar::jniShowGooglePlus); }
  void ButtonFbCallback() { followLink("Facebook", GlobalVar::jniShowFB); }
  void ButtonTwitterCallback() { followLink("Twitter", GlobalVar::jniShowTwitter); }
  void ButtonEmailCallback() { followLink("Email", GlobalVar::jniShowMail); }
  void followLink(const std::string& reportedAs, void (*open)());

  // The maker's logo is pressed like a button, and opens the maker's web site.
  void touchBegan(Vec2 point) override;
  void touchMoved(Vec2 point) override;
  void touchEnded(Vec2 point) override;
  void onTouchCancelled() override { releaseLogo(); }
  bool isOnLogo(Vec2 point) const { return logo_->boundingBox().contains(point); }
  void showLogoPressed(bool pressed);
  void releaseLogo();

  Sprite* logo_ = nullptr;
  // Set from a touch that began on the logo until it ends.
  bool logoHeld_ = false;
};

}  // namespace kobumi
