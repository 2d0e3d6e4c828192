// A screen that shows one of the maker's web pages: a web view, a loader that stands in for it
// while a page loads, and a header with a close and a reload button. It is not shifted, and its
// input lock is the enabled state of the button menu.
#pragma once

#include <string>
#include <string_view>

#include "engine/web/WebView.h"
#include "runtime/Screen.h"

namespace kobumi {

class WebScreen : public Screen {
 protected:
  static constexpr float kLoaderInterval = 0.075f;
  static constexpr float kLoaderTurn = 30;

  struct Page {
    std::string url;
    // From the bottom of the screen.
    float height = 0;
    std::string header;
    Rgb loaderColor;
    float loaderScale = 1;
    float loaderY = 0;
    Callback onClose;
    Callback onReload;
  };

  static ScenePtr presentPage(const std::shared_ptr<WebScreen>& screen, std::string_view name);

  // Builds the screen and starts loading. Turning the loader is left to the subclass.
  void build(const Page& page);
  void showLoader();
  void showPage();
  // Removes the web view, which then calls back no more.
  void removeWebView();
  // Leaves for the main menu; only the first call acts.
  void close();

  virtual bool onWebViewShouldStartLoading(const std::string& url) = 0;
  virtual void onWebViewDidFinishLoading(const std::string& url) = 0;

  Sprite* header = nullptr;
  Menu* menu = nullptr;
  Sprite* loaderSprite = nullptr;
  // Null once the screen is on its way out.
  WebView* webView = nullptr;

 private:
  void addWebView(const Page& page);
  void onWebViewDidFailLoading();
  static void finish();
};

}  // namespace kobumi
