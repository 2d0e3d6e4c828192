// The full-screen cross-promotion: the exit unit's image with an install and a close button. It is
// pushed over the running scene, and closing pops it and hands control back through a callback.
#pragma once

#include "runtime/Vocabulary.h"

namespace kobumi {

class RuvoCrossAdsInterstitial : public Scene {
 public:
  // Restores the values at load.
  static void reset() { _closeAdsCallback = {}; }

  static bool isLoaded();
  // `onClosed` is given the running scene: once the screen is closed, or at once when the image is
  // not cached and nothing is shown.
  static void showInterstitial(const Callback& onClosed);
  static Callback getEmptyCallback() { return {}; }
  static ScenePtr scene();

  void onKeyPressed(Key key) override;

 private:
  void init();
  void addImage();
  void addButtons();
  void ButtonInstallCallback();
  void ButtonCloseCallback();

  static inline Callback _closeAdsCallback;

  // The callback usually belongs to the covered scene and replaces it, which must not free it
  // under the callback's feet.
  std::shared_ptr<Node> covered_;
  bool closed_ = false;
};

}  // namespace kobumi
