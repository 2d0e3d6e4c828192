/*
 * Shows a promotion image as a scene pushed over the running one and reports back once it is gone.
 * showInterstitial keeps the callback in a static member, so one callback is held at a time, and
 * builds the scene before pushing it. The install button, the close button and the back key all
 * end in ButtonCloseCallback, which pops the scene and then calls back.
 */
#include "promo/RuvoCrossAdsInterstitial.h"

#include <utility>

#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "promo/PromoParts.h"
#include "promo/RuvoCrossAds.h"
#include "runtime/GlobalVar.h"
#include "runtime/Stage.h"

namespace kobumi {

bool RuvoCrossAdsInterstitial::isLoaded() { return RuvoCrossAds::isLoaded(exitAdUnit()); }

void RuvoCrossAdsInterstitial::showInterstitial(const Callback& onClosed) {
  _closeAdsCallback = onClosed;
  if (!isLoaded()) return onClosed(*director().runningScene());
  director().pushScene(scene(), Transition::slideFromTop(0.25f));
}

ScenePtr RuvoCrossAdsInterstitial::scene() {
  const auto interstitial = std::make_shared<RuvoCrossAdsInterstitial>();
  interstitial->init();
  return interstitial;
}

void RuvoCrossAdsInterstitial::init() {
  setName("RuvoCrossAdsInterstitial");
  // Read before the push, while the running scene is still the one about to be covered.
  covered_ = director().runningScene()->shared_from_this();
  addImage();
  addButtons();
}

void RuvoCrossAdsInterstitial::addImage() {
  const Size visible = view().visibleSize();
  Sprite& image = addChild(RuvoCrossAds::getSprite(exitAdUnit()));
  image.setPosition(visible.centre());
  // Tablets and the exact-fit policy match the image's width to the screen; otherwise the height
  // is matched.
  const bool spansWidth = GlobalVar::jniIsTablet() || view().policy() == ResolutionPolicy::ExactFit;
  image.setScale(spansWidth ? scaleToSpan(visible.width, image.contentSize().width)
                            : scaleToSpan(visible.height, image.contentSize().height));
}

void RuvoCrossAdsInterstitial::addButtons() {
  constexpr float kInstallScale = 1.225f;
  constexpr Vec2 kSquashed = Vec2{1.13f, 0.87f} * kInstallScale;
  constexpr Vec2 kStretched = Vec2{1, 1.04f} * kInstallScale;
  const Size visible = view().visibleSize();
  Menu& menu = addMenu(*this, 0);

  Button& install = addFileButton(menu, localisedImage("ExitDialog", "ButtonInstall"),
                                  {visible.width / 2, 55}, [this] { ButtonInstallCallback(); });
  install.setScale(kInstallScale);
  // Each cycle takes one second, half of it towards a scale of about 1.38 by 1.07 and half towards
  // about 1.23 by 1.27.
  install.run(repeatForever(sequence(scaleTo(0.5f, kSquashed), scaleTo(0.5f, kStretched))));

  addFileButton(menu, kPromoCloseImage, visible.corner() - Vec2{60, 40}, [this] {
    ButtonCloseCallback();
  }).run(pulse());
}

void RuvoCrossAdsInterstitial::onKeyPressed(Key key) {
  if (key == Key::Back) ButtonCloseCallback();
}

void RuvoCrossAdsInterstitial::ButtonInstallCallback() {
  RuvoCrossAds::open(exitAdUnit());
  ButtonCloseCallback();
}

void RuvoCrossAdsInterstitial::ButtonCloseCallback() {
  // A second press, or the back key after a button, must not pop another scene or call back twice.
  if (std::exchange(closed_, true)) return;
  director().popScene();
  // A copy, because the callback may show another interstitial.
  const Callback onClosed = _closeAdsCallback;
  onClosed(*this);
}

}  // namespace kobumi
