/*
 * Drives a page from address to screen. A load goes through the document and its redirects, then
 * through rounds of laying out and fetching missing files, until a round finds nothing more to
 * fetch and finish() swaps the page in. What is under way lives in load_, and replacing load_
 * drops the transfers of the load before. Touches and drawing share scroll_ and the transform of
 * pageToLocal().
 */
#include "engine/web/WebView.h"

#include <utility>

#include "engine/net/Url.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr int kMaxRedirects = 10;
constexpr std::size_t kMaxDocumentBytes = 1 << 20;
constexpr std::size_t kMaxFileBytes = 4 << 20;
constexpr std::size_t kMaxFiles = 100;
constexpr float kSmallestZoom = 0.25f;
// How far a finger may slip and still tap, in points.
constexpr float kTapSlack = 16;

bool isHtml(const std::string& contentType) {
  return contentType.empty() || contentType.find("html") != std::string::npos;
}

}  // namespace

WebView::WebView(Size size, WebFonts fonts, Callbacks callbacks)
    : fonts_(std::move(fonts)), callbacks_(std::move(callbacks)) {
  setAnchor(kCentreAnchor);
  setContentSize(size);
}

void WebView::loadUrl(const std::string& url) {
  history_.push_back(url);
  fetchDocument(url, 0);
}

void WebView::goBack() {
  if (!canGoBack()) return;
  history_.pop_back();
  fetchDocument(history_.back(), 0);
}

void WebView::fetchDocument(const std::string& url, int redirects) {
  load_ = {.source = {.url = url}, .redirects = redirects};
  // Redirects come back here instead of being followed by the transfer, so that shouldStartLoading
  // can be asked about each.
  load_.transfers.emplace_back(
      HttpRequest{.url = url, .followRedirects = false, .maxBytes = kMaxDocumentBytes},
      [this](const HttpResponse& response) { receiveDocument(response); });
}

void WebView::receiveDocument(const HttpResponse& response) {
  // Holds the view through the callbacks below, which may remove it.
  const auto self = shared_from_this();
  if (!response.redirect.empty()) return followRedirect(response.redirect);
  if (!response.ok() || !isHtml(response.contentType)) return fail();
  load_.source.html = response.body;
  layOut();
}

void WebView::followRedirect(const std::string& url) {
  if (load_.redirects == kMaxRedirects) return fail();
  if (callbacks_.shouldStartLoading(url)) {
    // The target takes the place of the address that led to it, or going back would run into the
    // same redirect.
    history_.back() = url;
    fetchDocument(url, load_.redirects + 1);
  } else if (canGoBack()) {
    history_.pop_back();
  }
}

// Laying out shows which files the page needs, and a style sheet may name more, so this runs again
// each time those have arrived.
void WebView::layOut() {
  std::unique_ptr<WebPage> page = WebPage::layOut(load_.source, contentSize(), fonts_);
  if (!page) return fail();
  for (const std::string& url : page->missingFiles()) {
    // Once the limit is reached a round fetches nothing, so filesAwaited stays 0 and the page is
    // finished without the rest.
    if (load_.source.files.size() < kMaxFiles) fetchFile(url);
  }
  if (load_.filesAwaited == 0) finish(std::move(page));
}

void WebView::fetchFile(const std::string& url) {
  // Entered empty before the answer comes, and left so if it fails: the next layout then takes the
  // address as known and does not ask again.
  load_.source.files.emplace(url, "");
  ++load_.filesAwaited;
  load_.transfers.emplace_back(HttpRequest{.url = url, .maxBytes = kMaxFileBytes},
                               [this, url](const HttpResponse& response) {
                                 const auto self = shared_from_this();
                                 if (response.ok()) load_.source.files[url] = response.body;
                                 if (--load_.filesAwaited == 0) layOut();
                               });
}

void WebView::finish(std::unique_ptr<WebPage> page) {
  // load_ is emptied before the callback, which may start a new load of its own.
  const std::string url = std::exchange(load_, {}).source.url;
  // Loading the same page again is no step to go back over.
  if (canGoBack() && withoutFragment(history_.rbegin()[1]) == withoutFragment(url)) {
    history_.pop_back();
  }
  page_ = std::move(page);
  scroll_ = 0;
  noteChange();
  drag_.reset();
  callbacks_.didFinishLoading(url);
}

void WebView::fail() { callbacks_.didFailLoading(std::exchange(load_, {}).source.url); }

bool WebView::onTouchBegan(const Touch& touch) {
  const Vec2 point = toLocal(touch.location);
  if (!page_ || drag_ || !isShown() || !localBox().contains(point)) return false;
  drag_ = Drag{.start = point, .startScroll = scroll_};
  return true;
}

void WebView::onTouchMoved(const Touch& touch) {
  if (!drag_) return;
  const Vec2 travel = toLocal(touch.location) - drag_->start;
  if (travel.length() > kTapSlack) drag_->scrolls = true;
  if (!drag_->scrolls) return;
  const float end = std::max(0.0f, page_->size().height - window().height);
  // Local y grows upwards, so a finger moving up scrolls on. At a zoom of 0.5, 50 points of travel
  // scroll 100 pixels of the page.
  change(scroll_, std::clamp(drag_->startScroll + travel.y / zoom(), 0.0f, end));
}

void WebView::onTouchEnded(const Touch& touch) {
  onTouchMoved(touch);
  const std::optional<Drag> drag = std::exchange(drag_, std::nullopt);
  if (!drag || drag->scrolls) return;
  const auto self = shared_from_this();
  const std::optional<std::string> link = page_->linkAt(pageToLocal().inverse()(drag->start));
  if (link && callbacks_.shouldStartLoading(*link)) loadUrl(*link);
}

void WebView::draw(DrawList& list, const Transform& toScreen, const Tint& tint) {
  if (!page_) return;
  Transform pageToScreen = toScreen * pageToLocal();
  // Text that straddles pixels is blurred.
  pageToScreen.origin = list.snap(pageToScreen.origin);
  page_->picture().draw(list, window(), pageToScreen, tint);
}

float WebView::zoom() const {
  // A view of 400 shows a page of 800 at 0.5. A page of 4000 would need 0.1 and gets 0.25, so its
  // right part stays out of view.
  return std::max(contentSize().width / page_->size().width, kSmallestZoom);
}

Rect WebView::window() const { return Rect::at({0, scroll_}, contentSize() / zoom()); }

Transform WebView::pageToLocal() const {
  // Flips y and puts page y scroll_ at the view's upper edge. With a height of 300, a zoom of 0.5
  // and scroll_ at 100 the origin is 350, so page y 100 lands at 350 - 50 = 300.
  return Transform::of({0, contentSize().height + scroll_ * zoom()}, 0, {zoom(), -zoom()});
}

}  // namespace engine
