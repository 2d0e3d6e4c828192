/*
 * Turns an HTML document into a finished picture in one go. gumbo parses it first, just to measure
 * its depth; then the constructor of LaidOutPage lets litehtml parse, lay out and draw it.
 * litehtml asks back through the container methods for fonts, text widths, picture sizes and style
 * sheets, and its drawing is recorded in picture_. A file that is asked for but not at hand is
 * noted in missing_, so that a caller can fetch it and lay out a new page.
 */
#include "engine/web/WebPage.h"

#include <gumbo.h>
#include <litehtml/litehtml.h>

#include "engine/Log.h"
#include "engine/net/Url.h"
#include "engine/render/PictureHeader.h"
#include "engine/render/Texture.h"
#include "engine/web/PageFont.h"

namespace engine {
namespace {

constexpr int kDefaultFontSize = 20;
// litehtml and its parser recurse once for each level of nesting, and are slow on huge documents.
constexpr int kMaxTags = 10'000;
constexpr int kMaxDepth = 100;
constexpr float kMaxTiles = 4096;
constexpr float kUnbounded = 1e6f;

// How elements look unless the page says otherwise.
constexpr const char* kMasterStyle = R"(
  html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, pre, blockquote, address,
  center, form, figure, figcaption, header, footer, main, nav, section, article, aside
    { display: block }
  head, title, meta, link, base, style, script, template, [hidden] { display: none }
  html { width: 100%; height: 100%; position: relative }
  body { margin: 16px }
  p, ul, ol, dl, pre, blockquote, figure { margin: 0.8em 0 }
  h1, h2, h3, h4, h5, h6 { margin: 0.6em 0; font-weight: bold }
  h1 { font-size: 2em } h2 { font-size: 1.5em } h3 { font-size: 1.17em }
  b, strong, th { font-weight: bold }
  small { font-size: 0.83em }
  pre { white-space: pre }
  center, th, caption, [align=center] { text-align: center }
  a[href] { color: #1558d6; text-decoration: underline }
  u { text-decoration: underline }
  s, del, strike { text-decoration: line-through }
  hr { margin: 0.5em 0; border-top: 1px solid #bbb }
  img { display: inline-block }
  br { display: inline-block }
  ul, ol, dd, blockquote { padding-left: 40px }
  ul { list-style-type: disc } ol { list-style-type: decimal }
  li { display: list-item }
  table { display: table; border-collapse: separate; border-spacing: 2px }
  caption { display: table-caption }
  thead, tbody, tfoot { display: table-row-group; vertical-align: middle }
  tr { display: table-row; vertical-align: inherit }
  td, th { display: table-cell; vertical-align: inherit; padding: 2px }
)";

// Stops at the first element that lies `levels` below the node, so the walk itself recurses no
// deeper than the limit. Text does not count. With 1, a node with a child element gives true and
// one that holds just text gives false.
bool nestsDeeperThan(const GumboNode& node, int levels) {
  if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_TEMPLATE) return false;
  const GumboVector& children = node.v.element.children;
  return levels == 0 ||
         std::ranges::any_of(std::span(children.data, children.length), [&](const void* child) {
           return nestsDeeperThan(*static_cast<const GumboNode*>(child), levels - 1);
         });
}

// Counting '<' is cheap and comes first, so gumbo is spared a huge document. Closing tags count
// too: 5,000 elements with both tags reach the limit of 10,000 and still pass.
bool isManageable(const std::string& html) {
  if (std::ranges::count(html, '<') > kMaxTags) return false;
  GumboOptions options = kGumboDefaultOptions;
  options.max_errors = 0;
  const auto destroy = [&](GumboOutput* output) { gumbo_destroy_output(&options, output); };
  const std::unique_ptr<GumboOutput, decltype(destroy)> parsed(
      gumbo_parse_with_options(&options, html.data(), html.size()), destroy);
  return !nestsDeeperThan(*parsed->root, kMaxDepth);
}

Size sizeOf(int width, int height) {
  return {static_cast<float>(width), static_cast<float>(height)};
}

// Page y grows downwards while Rect names its edges for y up, so top() is the lower edge on the
// page.
Rect rectOf(const litehtml::position& box) {
  return Rect::at(sizeOf(box.x, box.y).corner(), sizeOf(box.width, box.height));
}

Tint tintOf(const litehtml::web_color& color) {
  return Tint::of({color.red, color.green, color.blue}, color.alpha);
}

// The styles `none` and `hidden` come first in litehtml's enumeration, so a width of 3 with either
// of them gives 0. The other styles are drawn alike, as solid lines.
float widthOf(const litehtml::border& border) {
  const bool drawn = border.width > 0 && border.style > litehtml::border_style_hidden;
  return drawn ? static_cast<float>(border.width) : 0;
}

// Decodes once here, for the size and to turn away broken data. The texture's loader decodes again
// from its own copy of the bytes, so it does not need the page. On null the page does without the
// picture.
std::shared_ptr<Texture> textureOf(const std::string& url, const std::string& bytes) {
  if (refusesPicture(bytes, url)) return nullptr;
  const std::optional<Image> image = Image::decode(bytes);
  if (!image) return nullptr;
  return std::make_shared<Texture>(
      sizeOf(image->width(), image->height()), [bytes] { return Image::decode(bytes); },
      Texture::kLevels);
}

// A font as litehtml holds it: the face and its lines.
struct TextStyle {
  // Points into fonts_, a map whose entries stay where they are as it grows.
  PageFont* font;
  unsigned decoration;
};

class LaidOutPage final : public WebPage, private litehtml::document_container {
 public:
  // litehtml calls the methods below from within this constructor, so the members that they use
  // must be ready before the body runs. The master sheet must be loaded before the document is
  // created, and the size is known after render().
  LaidOutPage(const PageSource& source, Size viewport, WebFonts fonts)
      : files_(source.files), base_(source.url), viewport_(viewport), fontFiles_(std::move(fonts)) {
    context_.load_master_stylesheet(kMasterStyle);
    document_ = litehtml::document::createFromUTF8(source.html.c_str(), this, &context_);
    document_->render(static_cast<int>(viewport_.width));
    // The clip is the whole page, not the viewport, so that parts reached later by scrolling are
    // recorded too.
    const litehtml::position all(0, 0, static_cast<int>(size().width),
                                 static_cast<int>(size().height));
    document_->draw(0, 0, 0, &all);
  }

  const std::set<std::string>& missingFiles() const override { return missing_; }
  const PagePicture& picture() const override { return picture_; }

  Size size() const override {
    const Size content = sizeOf(document_->width(), document_->height());
    return {std::clamp(content.width, viewport_.width, kUnbounded),
            std::clamp(content.height, viewport_.height, kUnbounded)};
  }

  std::optional<std::string> linkAt(Vec2 point) const override {
    const auto x = static_cast<int>(point.x);
    const auto y = static_cast<int>(point.y);
    // Starts at the innermost element and climbs, so a tap on bold text within a link finds the
    // link. An `a` without an href is passed over.
    for (auto element = document_->root()->get_element_by_point(x, y, x, y); element;
         element = element->parent()) {
      const char* link = element->get_attr("href");
      if (link != nullptr && element->get_tagName() == std::string_view("a")) {
        return resolveUrl(base_, link);
      }
    }
    return std::nullopt;
  }

 private:
  // Files. `from` is the style sheet that names one, or empty for the document.

  std::string addressOf(const char* link, const char* from) const {
    return resolveUrl(from != nullptr && *from != '\0' ? from : base_, link);
  }

  // An address that is in files_ without bytes counts as known: it could not be had, and reporting
  // it again would make the caller fetch it over and over. An address without a host is not
  // reported either.
  std::string bytesOf(const std::string& url) {
    if (const auto file = files_.find(url); file != files_.end()) return file->second;
    if (!hostOf(url).empty()) missing_.insert(url);
    return {};
  }

  std::shared_ptr<Texture> pictureAt(const char* link, const char* from) {
    if (link == nullptr || *link == '\0') return nullptr;
    // A failure is kept as well, as a null entry, so each address is looked up and decoded once
    // per layout however often litehtml asks.
    const auto [entry, isNew] = pictures_.try_emplace(addressOf(link, from));
    if (isNew) entry->second = textureOf(entry->first, bytesOf(entry->first));
    return entry->second;
  }

  void set_base_url(const char* url) override {
    if (url != nullptr) base_ = resolveUrl(base_, url);
  }

  // Each sheet counts once, or one that imports itself would never end.
  void import_css(std::string& text, const std::string& link, std::string& from) override {
    // `from` goes back to litehtml as the sheet's own address, so that relative links in the sheet
    // start from there and not from the page.
    from = addressOf(link.c_str(), from.c_str());
    if (imported_.insert(from).second) text = bytesOf(from);
  }

  void load_image(const char* link, const char* from, bool) override { pictureAt(link, from); }

  void get_image_size(const char* link, const char* from, litehtml::size& size) override {
    const std::shared_ptr<Texture> picture = pictureAt(link, from);
    size.width = picture ? static_cast<int>(picture->pixelSize().width) : 0;
    size.height = picture ? static_cast<int>(picture->pixelSize().height) : 0;
  }

  // Text. A font's handle is its place among the styles, counted from 1.

  litehtml::uint_ptr create_font(const char*, int size, int weight, litehtml::font_style,
                                 unsigned decoration, litehtml::font_metrics* metrics) override {
    constexpr int kBoldFrom = 600;
    const std::string& file = weight >= kBoldFrom ? fontFiles_.bold : fontFiles_.regular;
    size = std::clamp(size, 1, PageFont::kLargestSize);
    PageFont& font = fonts_.try_emplace({file, size}, file, size).first->second;
    metrics->height = font.height();
    metrics->ascent = font.ascent();
    metrics->descent = font.height() - font.ascent();
    metrics->x_height = size / 2;
    // Spaces must be drawn when text is decorated, or an underline would have gaps between the
    // words.
    metrics->draw_spaces = decoration != litehtml::font_decoration_none;
    styles_.push_back({&font, decoration});
    // Taken after the push, so the first handle is 1 and 0 stays free to mean no font.
    return styles_.size();
  }

  int text_width(const char* text, litehtml::uint_ptr style) override {
    return style != 0 ? styles_[style - 1].font->width(text) : 0;
  }

  void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr style,
                 litehtml::web_color color, const litehtml::position& box) override {
    if (style == 0) return;
    const auto& [font, decoration] = styles_[style - 1];
    const Rect area = rectOf(box);
    font->paint(picture_, text, area.origin(), tintOf(color));

    // `depth` counts down from the top of the box. With an ascent of 16 the underline lies at 18,
    // just below the baseline, and the strike-through at 12.
    const auto drawLine = [&](int depth) {
      picture_.fill({area.x, area.y + static_cast<float>(depth), area.width, 1}, tintOf(color));
    };
    if ((decoration & litehtml::font_decoration_underline) != 0) drawLine(font->ascent() + 2);
    if ((decoration & litehtml::font_decoration_linethrough) != 0) drawLine(font->ascent() * 3 / 4);
  }

  void transform_text(std::string& text, litehtml::text_transform how) override {
    const auto change = how == litehtml::text_transform_lowercase ? ::tolower : ::toupper;
    const std::size_t count = how == litehtml::text_transform_capitalize ? 1 : text.size();
    // An empty text has no first letter, so the count is capped at its length. The cast to
    // unsigned char is needed because tolower and toupper are undefined for most negative values.
    for (char& letter : std::span(text).first(std::min(count, text.size()))) {
      letter = static_cast<char>(change(static_cast<unsigned char>(letter)));
    }
  }

  // Boxes. All four corners take the radius of the first.

  void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
    const Rect area = rectOf(marker.pos);
    picture_.fill(area, tintOf(marker.color), area.width);
  }

  void draw_background(litehtml::uint_ptr, const litehtml::background_paint& paint) override {
    const Rect area = rectOf(paint.clip_box);
    picture_.fill(area, tintOf(paint.color), static_cast<float>(paint.border_radius.top_left_x));
    if (const auto picture = pictureAt(paint.image.c_str(), paint.baseurl.c_str())) {
      picture_.pushClip(area);
      tile(picture, paint);
      picture_.popClip();
    }
  }

  void tile(const std::shared_ptr<Texture>& picture, const litehtml::background_paint& paint) {
    const Rect first = rectOf(
        {paint.position_x, paint.position_y, paint.image_size.width, paint.image_size.height});
    if (first.width <= 0 || first.height <= 0) return;

    const Rect area = rectOf(paint.clip_box);
    const bool both = paint.repeat == litehtml::background_repeat_repeat;
    Rect tiled = first;
    if (both || paint.repeat == litehtml::background_repeat_repeat_x) {
      // Steps back by whole tiles to the last start at or before the area's left edge. With the
      // area at 0 and a tile at 30 that is 20 wide, 30 / 20 rounds up to 2, so tiling starts at
      // -10. A tile at -50 moves forward by the same sum, also to -10.
      tiled.x -= std::ceil((first.x - area.x) / first.width) * first.width;
      tiled.width = area.right() - tiled.x;
    }
    if (both || paint.repeat == litehtml::background_repeat_repeat_y) {
      tiled.y -= std::ceil((first.y - area.y) / first.height) * first.height;
      tiled.height = area.top() - tiled.y;
    }
    // In a direction without repeat `tiled` is still one tile, so the count is 1. From -10 to a
    // right edge of 100, tiles of 20 give 110 / 20, rounded up to 6.
    const Vec2 count{std::ceil(tiled.width / first.width), std::ceil(tiled.height / first.height)};
    if (count.x <= 0 || count.y <= 0) return;
    // So many tiles are tiny ones, which look much the same stretched.
    if (count.x * count.y > kMaxTiles) return picture_.stamp(tiled, picture);
    for (int row = 0; static_cast<float>(row) < count.y; ++row) {
      for (int column = 0; static_cast<float>(column) < count.x; ++column) {
        const Vec2 cell{static_cast<float>(column), static_cast<float>(row)};
        const Vec2 origin = tiled.origin() + first.size().corner() * cell;
        picture_.stamp(Rect::at(origin, first.size()), picture);
      }
    }
  }

  void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders,
                    const litehtml::position& box, bool) override {
    const Rect area = rectOf(box);
    const float left = widthOf(borders.left);
    const float right = widthOf(borders.right);
    const float top = widthOf(borders.top);
    const float bottom = widthOf(borders.bottom);
    const auto radius = static_cast<float>(borders.radius.top_left_x);
    // A ring has one width and one colour, so the four widths must agree; the colour is that of
    // the top. Otherwise the border becomes four straight strips, even with a radius.
    if (radius > 0 && top > 0 && left == top && right == top && bottom == top) {
      return picture_.outline(area, tintOf(borders.top.color), radius, top);
    }
    picture_.fill({area.x, area.y, left, area.height}, tintOf(borders.left.color));
    picture_.fill({area.right() - right, area.y, right, area.height}, tintOf(borders.right.color));
    // Drawn after the sides, so the corners take the colours of the upper and lower border.
    picture_.fill({area.x, area.y, area.width, top}, tintOf(borders.top.color));
    picture_.fill({area.x, area.top() - bottom, area.width, bottom}, tintOf(borders.bottom.color));
  }

  void set_clip(const litehtml::position& box, const litehtml::border_radiuses&, bool,
                bool) override {
    picture_.pushClip(rectOf(box));
  }
  void del_clip() override { picture_.popClip(); }

  // The medium.

  void get_client_rect(litehtml::position& client) const override {
    client = {0, 0, static_cast<int>(viewport_.width), static_cast<int>(viewport_.height)};
  }

  void get_media_features(litehtml::media_features& media) const override {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = static_cast<int>(viewport_.width);
    media.height = media.device_height = static_cast<int>(viewport_.height);
    media.color = 8;
    media.color_index = media.monochrome = 0;
    media.resolution = 96;
  }

  // A point is 1/72 inch and a pixel 1/96, so the factor is 4/3, rounded down: 12 points give 16
  // pixels, 10 give 13.
  int pt_to_px(int points) const override { return points + points / 3; }
  int get_default_font_size() const override { return kDefaultFontSize; }
  const char* get_default_font_name() const override { return "sans-serif"; }

  // What a page inside an app has no use for.

  void delete_font(litehtml::uint_ptr) override {}
  void set_caption(const char*) override {}
  void set_cursor(const char*) override {}
  void get_language(std::string&, std::string&) const override {}
  void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
  litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                        const litehtml::document::ptr&) override {
    return nullptr;
  }

  std::map<std::string, std::string> files_;
  std::string base_;
  Size viewport_;
  WebFonts fontFiles_;
  std::set<std::string> missing_;
  std::set<std::string> imported_;
  std::map<std::string, std::shared_ptr<Texture>> pictures_;
  std::map<std::pair<std::string, int>, PageFont> fonts_;
  // Handles are places in this list, so entries must not be removed or moved.
  std::vector<TextStyle> styles_;
  PagePicture picture_;
  litehtml::context context_;
  // Declared last to be destroyed first: its destructor still calls delete_font() on this
  // container.
  litehtml::document::ptr document_;
};

}  // namespace

std::unique_ptr<WebPage> WebPage::layOut(const PageSource& source, Size viewport,
                                         const WebFonts& fonts) {
  if (isManageable(source.html)) return std::make_unique<LaidOutPage>(source, viewport, fonts);
  log("The page ", source.url, " is too large or too deeply nested");
  return nullptr;
}

}  // namespace engine
