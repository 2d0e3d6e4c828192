// A node that shows web pages, anchored at its centre. It scrolls by dragging, follows tapped
// links and keeps a history. A page that is wider than the view is scaled to fit. The callbacks run
// on the rendering thread, never after the view is gone, and may remove it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/Http.h"
#include "engine/scene/Node.h"
#include "engine/web/WebPage.h"

namespace engine {

class WebView : public Node {
 public:
  struct Callbacks {
    // Asked before each redirect and tapped link; false leaves the view on the page that it shows.
    std::function<bool(const std::string& url)> shouldStartLoading;
    // The page is there, with its style sheets and pictures as far as they could be had.
    std::function<void(const std::string& url)> didFinishLoading;
    std::function<void(const std::string& url)> didFailLoading;
  };

  WebView(Size size, WebFonts fonts, Callbacks callbacks);

  // The page that is shown stays until the new one has finished.
  void loadUrl(const std::string& url);
  // A page that is still loading, or has failed, counts as a step of the history.
  bool canGoBack() const { return history_.size() > 1; }
  void goBack();

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled() override { drag_.reset(); }

 protected:
  void draw(DrawList& list, const Transform& toScreen, const Tint& tint) override;

 private:
  struct Load {
    PageSource source;
    int redirects = 0;
    std::vector<HttpTransfer> transfers;
    int filesAwaited = 0;
  };

  struct Drag {
    Vec2 start;
    float startScroll = 0;
    // The finger has gone too far for a tap.
    bool scrolls = false;
  };

  void fetchDocument(const std::string& url, int redirects);
  void receiveDocument(const HttpResponse& response);
  void followRedirect(const std::string& url);
  void layOut();
  void fetchFile(const std::string& url);
  void finish(std::unique_ptr<WebPage> page);
  void fail();

  float zoom() const;
  // The part of the page that is in view.
  Rect window() const;
  Transform pageToLocal() const;

  WebFonts fonts_;
  Callbacks callbacks_;
  std::vector<std::string> history_;
  Load load_;
  std::unique_ptr<WebPage> page_;
  float scroll_ = 0;
  std::optional<Drag> drag_;
};

}  // namespace engine
