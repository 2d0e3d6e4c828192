// The cross-promotion exit dialog: over a dimmed screen, a panel with the exit unit's image, a
// close button, a button that leaves the app and one that opens the unit's click address. It lives
// as a named child of the screen's layer.
#pragma once

#include <string_view>

#include "runtime/Vocabulary.h"

namespace kobumi {

class RuvoCrossAdsDialog {
 public:
  // As a panel scale: stretch the panel to 723 x 547.
  static constexpr float kStretchPanel = -100;

  RuvoCrossAdsDialog() = delete;

  // Restores the values at load.
  static void reset();

  // These hold for every later show.
  static void setExitAdsPanelScale(float scale) { _exitAdsPanelScale = scale; }
  static void setExitAdsImageScale(float scale) { _exitAdsImageScale = scale; }
  static void setExitAdsPanelOffset(Vec2 offset) { _exitAdsPanelOffset = offset; }
  static void setExitAdsImageOffset(Vec2 offset) { _exitAdsImageOffset = offset; }
  static void setExitAdsInstallBtnOffset(Vec2 offset) { _exitAdsInstallBtnOffset = offset; }
  static void setExitAdsExitBtnOffset(Vec2 offset) { _exitAdsExitBtnOffset = offset; }
  static void setExitAdsCloseBtnOffset(Vec2 offset) { _exitAdsCloseBtnOffset = offset; }

  static bool isExitAdsLoaded();
  // From a show to the end of its hiding.
  static bool isShowingExitAds() { return isExitAdsShown; }

  // The close button only calls `onClose`; hiding is the caller's. The names are those of frames.
  static void showExitAds(Node& layer, const std::shared_ptr<Sprite>& panel,
                          const std::shared_ptr<Button>& close, Callback onClose, int zOrder);
  static void showExitAds(Node& layer, std::string_view panelName, std::string_view closeName,
                          Callback onClose, int zOrder);

  // The close button hides the dialog by itself, and `onClosed` follows with the running scene.
  static void showExitAdsWithLocalCallback(Node& layer, const std::shared_ptr<Sprite>& panel,
                                           const std::shared_ptr<Button>& close, Callback onClosed,
                                           int zOrder);
  static void showExitAdsWithLocalCallback(Node& layer, std::string_view panelName,
                                           std::string_view closeName, Callback onClosed,
                                           int zOrder);

  // Fires the close button, even when that is what called. Does nothing without a dialog, or while
  // it is hiding.
  static void hideExitAds(Node& layer);

  // Whether the main menu may open the dialog. Every show clears it.
  static inline bool shouldShowExitAds = true;

 private:
  static void dropPanel(Sprite& panel);
  static void addAdItem(Menu& menu);
  static void addChoices(Menu& menu, Node& layer);

  static inline bool isExitAdsShown = false;
  static inline float _exitAdsPanelScale = kStretchPanel;
  static inline float _exitAdsImageScale = 1;
  static inline Vec2 _exitAdsPanelOffset;
  static inline Vec2 _exitAdsImageOffset;
  static inline Vec2 _exitAdsInstallBtnOffset;
  static inline Vec2 _exitAdsExitBtnOffset;
  static inline Vec2 _exitAdsCloseBtnOffset;
  static inline Callback _exitAdsClosedCallback;
};

}  // namespace kobumi
