// The maker's online "toko" (store), as a web page below a header. Pages on the maker's domain load
// inside the view and every other address opens in the browser. The back key steps back through
// the history, and then closes the screen.
#pragma once

#include "promo/WebScreen.h"

namespace kobumi {

class SceneTokoRuvo : public WebScreen {
 public:
  static ScenePtr scene();

 private:
  void init() override;
  void loader();
  bool onWebViewShouldStartLoading(const std::string& url) override;
  void onWebViewDidFinishLoading(const std::string& url) override;
  void buttonCloseCallback() { close(); }
  void buttonRefreshCallback();
  void backPressed() override;

  // Until the first page has finished.
  bool loading = true;
};

}  // namespace kobumi
