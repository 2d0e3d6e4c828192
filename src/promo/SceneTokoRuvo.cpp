/*
 * Keeps pages on one domain in a web view and sends other addresses to the browser. The loading
 * flag starts true and falls when a page first finishes; until then a rejected link leaves the
 * loader up, and the back key closes the screen. Refreshing does not reload the view but removes
 * it and enters the route again.
 */
#include "promo/SceneTokoRuvo.h"

#include <cmath>

#include "BuildSettings.h"
#include "engine/net/Url.h"
#include "promo/PromoParts.h"
#include "runtime/GlobalVar.h"
#include "runtime/RuvoAudio.h"

namespace kobumi {

ScenePtr SceneTokoRuvo::scene() {
  return presentPage(std::make_shared<SceneTokoRuvo>(), "SceneTokoRuvo");
}

void SceneTokoRuvo::init() {
  build({.url = concat("https://", settings::kStoreHost, "/", GlobalVar::jniGetPackageName(),
                       "/android"),
         .height = 643,
         .header = localisedImage("RuvoStore", "HeaderStore"),
         .loaderColor = {128, 128, 128},
         .loaderY = 324,
         .onClose = [this] { buttonCloseCallback(); },
         .onReload = [this] { buttonRefreshCallback(); }});
  for (const auto& button : menu->children()) button->run(pulse());
  schedule("loader", kLoaderInterval, [this] { loader(); });
}

void SceneTokoRuvo::loader() {
  // Wrapping keeps the angle below 360, so 330 + 30 gives 0. Twelve steps of 0.075 seconds make
  // one turn in 0.9 seconds.
  loaderSprite->setRotation(std::fmod(loaderSprite->rotation() + kLoaderTurn, 360.0f));
}

bool SceneTokoRuvo::onWebViewShouldStartLoading(const std::string& url) {
  if (isOnDomain(url, settings::kMakerDomain)) {
    showLoader();
    return true;
  }
  GlobalVar::jniShowUrl(url);
  // A link of ours that redirects elsewhere has hidden the page, and no other is coming.
  if (!loading) showPage();
  return false;
}

void SceneTokoRuvo::onWebViewDidFinishLoading(const std::string& /*url*/) {
  loading = false;
  showPage();
}

void SceneTokoRuvo::buttonRefreshCallback() {
  playSound(kTouchSound);
  removeWebView();
  goTo(Route::Store, 0);
}

void SceneTokoRuvo::backPressed() {
  if (!loading && webView != nullptr && webView->canGoBack()) {
    webView->goBack();
  } else {
    buttonCloseCallback();
  }
}

}  // namespace kobumi
