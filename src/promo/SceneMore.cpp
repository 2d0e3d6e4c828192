#include "promo/SceneMore.h"

#include "BuildSettings.h"
#include "engine/scene/View.h"
#include "promo/PromoParts.h"
#include "runtime/GlobalVar.h"
#include "runtime/RuvoAudio.h"

namespace kobumi {
namespace {

bool isCloseRequest(const std::string& url) {
  return url.find(settings::kCloseRequestUrl) != std::string::npos;
}

}  // namespace

ScenePtr SceneMore::scene() { return presentPage(std::make_shared<SceneMore>(), "SceneMore"); }

void SceneMore::init() {
  pageUrl = concat("https://", settings::kMoreAppsHost, "/brand/dozezidavuvazuvi?lang=",
                   GlobalVar::language == GlobalVar::English ? "en" : "id");
  build({.url = pageUrl,
         .height = view().visibleSize().height,
         .header = localisedImage("MoreApps", "HeaderMore"),
         .loaderColor = {255, 102, 0},
         .loaderScale = 0.75f,
         .loaderY = 384,
         .onClose = [this] { buttonCloseCb(); },
         .onReload = [this] { buttonReloadCb(); }});
  loaderSprite->run(repeatForever(sequence(delay(kLoaderInterval), [](Node& loader) {
    loader.setRotation(loader.rotation() + kLoaderTurn);
  })));
  // The page brings its own heading and close link.
  header->setVisible(false);
  menu->setVisible(false);
}

bool SceneMore::onWebViewShouldStartLoading(const std::string& url) {
  if (isCloseRequest(url)) {
    buttonCloseCb();
    return false;
  }
  if (!loaded) {
    showLoader();
    return true;
  }
  loaded = false;
  GlobalVar::jniShowUrl(url);
  goTo(Route::MoreApps, 0);
  // Loading it here as well would ask for it twice, and report a failure for an address that only
  // the browser can open.
  return false;
}

void SceneMore::onWebViewDidFinishLoading(const std::string& url) {
  if (isCloseRequest(url)) return buttonCloseCb();
  showPage();
  loaded = true;
}

void SceneMore::buttonReloadCb() {
  loaded = false;
  playSound(kTouchSound);
  webView->loadUrl(pageUrl);
}

}  // namespace kobumi
