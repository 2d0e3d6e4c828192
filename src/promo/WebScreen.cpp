/*
 * Lays out a web view with a header, buttons and a loader, and swaps view and loader as loading
 * proceeds. build creates the nodes that the other methods use, so it must run first; the web
 * view's callbacks then reach the subclass's handlers. A failed load is handled here, and close
 * ends the screen through a route change.
 */
#include "promo/WebScreen.h"

#include <utility>

#include "engine/Outside.h"
#include "engine/scene/View.h"
#include "promo/PromoParts.h"
#include "promo/RuvoAds.h"
#include "runtime/GlobalVar.h"
#include "runtime/RuvoAudio.h"
#include "runtime/RuvoRes.h"
#include "runtime/Stage.h"

namespace kobumi {
namespace {

// The regular and the bold face of one family.
WebFonts pageFonts() {
  return {.regular = concat(RuvoRes::respath, "fonts/Si Kancil.ttf"), .bold = kPackagedFont};
}

// The screen is not shifted, so the side margin is added by hand.
Vec2 centredAt(float y) { return {GlobalVar::relativeSize.x + kScreenCentre.x, y}; }

}  // namespace

ScenePtr WebScreen::presentPage(const std::shared_ptr<WebScreen>& screen, std::string_view name) {
  return present(screen, {.name = name, .shifted = false, .tagged = false});
}

void WebScreen::build(const Page& page) {
  RuvoAds::hideBanner();
  addChild(std::make_shared<ColorLayer>(kWhite));
  addWebView(page);
  header = &addFileSprite(*this, page.header, centredAt(698), 4);

  menu = &addMenu(*this, 5);
  addFileButton(*menu, kPromoCloseImage, {44, 726}, page.onClose);
  // The margin counts twice, for the left and the right side: a margin of 50 puts the button at
  // 1080.
  addFileButton(*menu, "internal/ButtonReload.png", {980 + 2 * GlobalVar::relativeSize.x, 726},
                page.onReload);

  loaderSprite = &addFileSprite(*this, "internal/Loader.png", centredAt(page.loaderY), 10);
  loaderSprite->setColor(page.loaderColor);
  loaderSprite->setScale(page.loaderScale);
  // Comes last, as it touches both the web view and the loader.
  showLoader();
}

void WebScreen::addWebView(const Page& page) {
  const WebView::Callbacks callbacks{
      .shouldStartLoading = [this](const auto& url) { return onWebViewShouldStartLoading(url); },
      .didFinishLoading = [this](const auto& url) { onWebViewDidFinishLoading(url); },
      .didFailLoading = [this](const auto&) { onWebViewDidFailLoading(); }};
  const Size size{view().visibleSize().width, page.height};
  webView = &addChild(std::make_shared<WebView>(size, pageFonts(), callbacks));
  // Centring on half the size rests the view on the bottom edge; a height of 643 puts the centre
  // at 321.5.
  webView->setPosition(size.centre());
  webView->loadUrl(page.url);
}

void WebScreen::showLoader() {
  webView->setVisible(false);
  loaderSprite->setVisible(true);
}

void WebScreen::showPage() {
  loaderSprite->setVisible(false);
  webView->setVisible(true);
}

void WebScreen::removeWebView() {
  // The member is null before the node is removed, so a repeated call does nothing.
  if (webView != nullptr) std::exchange(webView, nullptr)->removeFromParent();
}

void WebScreen::onWebViewDidFailLoading() {
  // Hides the failed page. The menu stays enabled, so reloading or closing is still possible.
  showLoader();
  messageBox("Connection Failed", "Could not connect to server.\nCheck your internet connection");
}

void WebScreen::close() {
  if (!menu->isEnabled()) return;
  menu->setEnabled(false);
  playSound(kTouchSound);
  removeWebView();
  finish();
}

void WebScreen::finish() { goTo(Route::MainMenu, 0.25f); }

}  // namespace kobumi
