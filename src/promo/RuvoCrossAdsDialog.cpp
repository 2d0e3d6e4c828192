#include "promo/RuvoCrossAdsDialog.h"

#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "promo/Badges.h"
#include "promo/PromoParts.h"
#include "promo/RuvoCrossAds.h"
#include "runtime/GlobalVar.h"
#include "runtime/Routes.h"
#include "runtime/RuvoAudio.h"
#include "runtime/RuvoRes.h"
#include "runtime/Stage.h"

namespace kobumi {
namespace {

constexpr std::string_view kDialogName = "RUVO_EXIT_ADS";
constexpr std::string_view kHidingName = "LAYER_USED";
constexpr std::string_view kMenuName = "MENU";
constexpr std::string_view kCloseName = "CLOSE";
constexpr int kDimmerTag = 5;
constexpr Size kPanelSize{723, 547};
constexpr Vec2 kAboveScreen{0, 768};
constexpr float kDimSeconds = 0.35f;

Vec2 screenCentre() { return view().visibleSize().centre(); }

void growIn(Node& item, float scale = 1) { popIn(item, 0.25f, 0.25f, scale); }

std::shared_ptr<Button> makeCloseButton(std::string_view frame) {
  return RuvoRes::createButton(frame, RuvoRes::Centre, false);
}

void addDimmer(Node& dialog) {
  Node& dimmer = dialog.addChild(std::make_shared<ColorLayer>(kBlack, 0));
  dimmer.setTag(kDimmerTag);
  dimmer.run(fadeTo(kDimSeconds, 125));
}

Callback installHandler() {
  return [unit = exitAdUnit()] {
    playSound(kTouchSound);
    RuvoCrossAds::open(unit);
  };
}

void leaveApp(Node& layer) {
  GlobalVar::layerCleanup(layer);
  RuvoAudio::stopAllEffects();
  RuvoAudio::stopBackgroundMusic();
  playSound(kTouchSound);
  goTo(Route::Goodbye, 0.2f);
}

}  // namespace

void RuvoCrossAdsDialog::reset() {
  shouldShowExitAds = true;
  isExitAdsShown = false;
  _exitAdsPanelScale = kStretchPanel;
  _exitAdsImageScale = 1;
  _exitAdsPanelOffset = _exitAdsImageOffset = {};
  _exitAdsInstallBtnOffset = _exitAdsExitBtnOffset = _exitAdsCloseBtnOffset = {};
  _exitAdsClosedCallback = {};
}

bool RuvoCrossAdsDialog::isExitAdsLoaded() { return RuvoCrossAds::isLoaded(exitAdUnit()); }

void RuvoCrossAdsDialog::showExitAds(Node& layer, const std::shared_ptr<Sprite>& panel,
                                     const std::shared_ptr<Button>& close, Callback onClose,
                                     int zOrder) {
  shouldShowExitAds = false;
  isExitAdsShown = true;

  Node& dialog = layer.addChild(std::make_shared<Layer>(), zOrder);
  dialog.setName(kDialogName);
  dialog.setPosition({-layer.position().x, 0});
  addDimmer(dialog);
  dropPanel(dialog.addChild(panel));

  Menu& menu = addMenu(dialog, 1);
  menu.setName(kMenuName);
  addAdItem(menu);

  const Vec2 panelCorner = screenCentre() + panel->contentSize().centre() * panel->scale();
  close->setName(kCloseName);
  close->setCallback(std::move(onClose));
  close->setPosition(panelCorner + _exitAdsCloseBtnOffset);
  growIn(menu.addChild(close));

  addChoices(menu, layer);
}

void RuvoCrossAdsDialog::showExitAds(Node& layer, std::string_view panelName,
                                     std::string_view closeName, Callback onClose, int zOrder) {
  showExitAds(layer, makeSprite(panelName), makeCloseButton(closeName), std::move(onClose), zOrder);
}

void RuvoCrossAdsDialog::showExitAdsWithLocalCallback(Node& layer,
                                                      const std::shared_ptr<Sprite>& panel,
                                                      const std::shared_ptr<Button>& close,
                                                      Callback onClosed, int zOrder) {
  _exitAdsClosedCallback = std::move(onClosed);
  const auto hide = [&layer] {
    playSound(kTouchSound);
    hideExitAds(layer);
  };
  showExitAds(layer, panel, close, hide, zOrder);
}

void RuvoCrossAdsDialog::showExitAdsWithLocalCallback(Node& layer, std::string_view panelName,
                                                      std::string_view closeName, Callback onClosed,
                                                      int zOrder) {
  showExitAdsWithLocalCallback(layer, makeSprite(panelName), makeCloseButton(closeName),
                               std::move(onClosed), zOrder);
}

void RuvoCrossAdsDialog::hideExitAds(Node& layer) {
  Node* dialog = layer.childByName(kDialogName);
  if (dialog == nullptr) return;
  // Renamed first, so that a close callback that hides the dialog finds none.
  dialog->setName(kHidingName);
  static_cast<Button*>(dialog->childByName(kMenuName)->childByName(kCloseName))->activate();

  for (const auto& part : dialog->children()) {
    part->run(part->tag() == kDimmerTag ? fadeOut(kDimSeconds) : moveBy(kDimSeconds, kAboveScreen));
  }
  dialog->run(sequence(delay(kDimSeconds), removeSelf()));
  layer.run(sequence(delay(kDimSeconds), [] {
    isExitAdsShown = false;
    // A copy, because the callback may show the dialog again.
    const Callback onClosed = _exitAdsClosedCallback;
    onClosed(*director().runningScene());
  }));
}

void RuvoCrossAdsDialog::dropPanel(Sprite& panel) {
  if (_exitAdsPanelScale == kStretchPanel) {
    panel.setScale({scaleToSpan(kPanelSize.width, panel.contentSize().width),
                    scaleToSpan(kPanelSize.height, panel.contentSize().height)});
  } else {
    panel.setScale(_exitAdsPanelScale);
  }
  panel.setPosition(screenCentre() + kAboveScreen + _exitAdsPanelOffset);
  panel.run(sequence(delay(0.15f), easeSineOut(moveBy(0.25f, -kAboveScreen))));
}

void RuvoCrossAdsDialog::addAdItem(Menu& menu) {
  const auto image = [] { return RuvoCrossAds::getSprite(exitAdUnit()); };
  Button& item = menu.addChild(std::make_shared<Button>(
      Button::Images{.normal = image(), .pressed = image()}, installHandler()));
  item.setPosition(screenCentre() + Vec2{0, 50} + _exitAdsPanelOffset + _exitAdsImageOffset);
  growIn(item, _exitAdsImageScale * unitImageScale());

  const auto shadow = image();
  shadow->setColor(kBlack);
  shadow->setOpacity(155);
  shadow->setScale({1.025f, 1.05f});
  GlobalVar::addChildFromParent(shadow, item, -1);
}

void RuvoCrossAdsDialog::addChoices(Menu& menu, Node& layer) {
  const Vec2 between{screenCentre().x, 192};
  constexpr Vec2 kApart{120, 0};
  growIn(addFileButton(menu, localisedImage("ExitDialog", "ButtonExit"),
                       between - kApart + _exitAdsExitBtnOffset, [&layer] { leaveApp(layer); }));

  Button& install = addFileButton(menu, localisedImage("ExitDialog", "ButtonInstall"),
                                  between + kApart + _exitAdsInstallBtnOffset, installHandler());
  growIn(install);
  addCornerBadge(install, kColourBadge, BadgeSide::Right);
}

}  // namespace kobumi
