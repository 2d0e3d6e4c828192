// The catalogue of the maker's other apps, as a full-screen web page. A link on it opens in the
// browser and the screen starts again. The back key closes it, and so can the page, by navigating
// to the close-request address.
#pragma once

#include "promo/WebScreen.h"

namespace kobumi {

class SceneMore : public WebScreen {
 public:
  static ScenePtr scene();

 private:
  void init() override;
  bool onWebViewShouldStartLoading(const std::string& url) override;
  void onWebViewDidFinishLoading(const std::string& url) override;
  void buttonCloseCb() { close(); }
  void buttonReloadCb();
  void backPressed() override { buttonCloseCb(); }

  std::string pageUrl;
  bool loaded = false;
};

}  // namespace kobumi
