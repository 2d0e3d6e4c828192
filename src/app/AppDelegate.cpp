/*
 * Brings the app up in a fixed order. Constructing the delegate puts the services' static state
 * back and installs the routes; the launch callback then fits the view to the window, starts the
 * services and opens the splash screen. Later, the background and foreground callbacks pause and
 * resume the app, and a flag carries from one to the other whether music has to start again.
 */
#include "app/AppDelegate.h"

#include <utility>

#include "app/RouteTable.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "promo/RuvoAds.h"
#include "promo/RuvoCrossAds.h"
#include "promo/RuvoCrossAdsDialog.h"
#include "promo/RuvoCrossAdsInterstitial.h"
#include "runtime/CustomVar.h"
#include "runtime/GlobalVar.h"
#include "runtime/Lifecycle.h"
#include "runtime/RuvoAudio.h"
#include "runtime/RuvoRes.h"
#include "runtime/RuvoUserData.h"
#include "runtime/Stage.h"
#include "shell/SceneSplash.h"

namespace kobumi {
namespace {

// The backdrops' size. A narrower frame sees less of them, and a wider one gets bars.
constexpr Size kDesignResolution{1366, 768};

// With the height held at 768, a 1024x768 frame sees 1024 units of width and keeps that policy. A
// 2400x1080 frame would see about 1707, more than 1366, so the whole design is fitted inside it
// instead.
void setUpView() {
  view().setDesignResolution(kDesignResolution, ResolutionPolicy::FixedHeight);
  if (view().visibleSize().width > kDesignResolution.width) {
    view().setDesignResolution(kDesignResolution, ResolutionPolicy::ShowAll);
  }
  if (GlobalVar::isLowEndDevice()) view().setContentScale(0.5f);

  // Read only now, because the policy chosen above decides the visible size.
  GlobalVar::winSize = view().visibleSize().corner();
  GlobalVar::relativeSize = view().visibleSize().centre() - kScreenCentre;
  // The cast drops the fraction, towards zero.
  CustomVar::jarakX = static_cast<int>(GlobalVar::relativeSize.x);
}

}  // namespace

AppDelegate::AppDelegate() {
  CustomVar::reset();
  GlobalVar::reset();
  RuvoAds::reset();
  RuvoAudio::reset();
  RuvoCrossAds::reset();
  RuvoCrossAdsDialog::reset();
  RuvoCrossAdsInterstitial::reset();
  RuvoRes::reset();
  RuvoUserData::reset();
  setRoutes(routeTable());
}

const char* AppDelegate::messageFont() const { return kPackagedFont; }

GlContextAttributes AppDelegate::glContextAttributes() const {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::applicationDidFinishLaunching() {
  setUpView();
  RuvoCrossAds::initWithPackageName(GlobalVar::jniGetPackageName());
  RuvoUserData::init();
  // Set before the first scene is made, so that a picture it cannot read is reported too.
  textures().setUnreadableListener(RuvoRes::reportUnreadable);
  director().runWithScene(SceneSplash::scene());
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  // Only ever sets the flag: a second call, finding the music already paused, must not erase what
  // the first one found.
  if (pauseApp()) musicWasPlaying = true;
}

void AppDelegate::applicationWillEnterForeground() {
  // The flag is cleared as it is handed over, so a later return to the foreground does not start
  // music that was not playing.
  resumeApp(std::exchange(musicWasPlaying, false));
}

}  // namespace kobumi
