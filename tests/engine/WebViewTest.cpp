#include "engine/web/WebView.h"

#include "engine/Log.h"
#include "engine/sdl/Window.h"
#include "harness/App.h"
#include "support/EngineTest.h"
#include "support/TestServer.h"

namespace engine {
namespace {

using kobumi::harness::builtPath;
using kobumi::test::eventually;
using kobumi::test::picture;
using kobumi::test::redirectTo;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string kSite = "https://site.localhost";
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kNothing{0, 0, 0, 255};

std::string repeated(std::string_view text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

// The view is 400 x 300, in the top left corner of the screen.
class WebViewTest : public EngineTest {
 protected:
  WebViewTest() { web.setPosition(onScreen({200, 150})); }

  static Vec2 onScreen(Vec2 fromTopLeft) { return {fromTopLeft.x, 768 - fromTopLeft.y}; }

  void servePage(const std::string& path, const std::string& body) {
    server.serve(kSite + path,
                 {"<style>body{margin:0} a,div{display:block;height:100px}</style>" + body});
  }

  // What the view has reported, once its last word is a finish or a failure.
  std::vector<std::string> reports() {
    EXPECT_TRUE(eventually([&] { return !heard.empty() && !heard.back().starts_with("ask"); }));
    return std::exchange(heard, {});
  }

  std::vector<std::string> load(const std::string& path) {
    web.loadUrl(kSite + path);
    return reports();
  }

  static void drag(Vec2 from, Vec2 to) {
    director().touchBegan({0, onScreen(from)});
    director().touchMoved({0, onScreen(to)});
    director().touchEnded({0, onScreen(to)});
  }
  static void tap(Vec2 point) { drag(point, point + Vec2{3, 3}); }

  void hear(std::string_view what, const std::string& url) {
    heard.push_back(concat(what, " ", url.starts_with(kSite) ? url.substr(kSite.size()) : url));
  }

  kobumi::test::TestServer server{{"site.localhost"}};
  std::vector<std::string> heard;
  std::string font = builtPath("app-assets/splash/fonts/glenbold.ttf");
  WebView& web = add<WebView>(
      Size{400, 300}, WebFonts{font, font},
      WebView::Callbacks{.shouldStartLoading =
                             [this](const std::string& url) {
                               hear("ask", url);
                               return url.starts_with(kSite);
                             },
                         .didFinishLoading = [this](const auto& url) { hear("finish", url); },
                         .didFailLoading = [this](const auto& url) { hear("fail", url); }});
};

TEST_F(WebViewTest, DrawsStylesPicturesAndTextAndScrollsWithinItsBox) {
  server.serve(kSite + "/css/a.css", {"@import url(a.css); @import url(b.css);"});
  server.serve(kSite + "/css/b.css",
               {"#tiles{background:url(../green.png)} #end{background:#00f;height:400px}"});
  server.serve(kSite + "/green.png", picture(30, 30, {0, 255, 0}));
  server.serve(kSite + "/red.png", picture(720, 405, {255, 0, 0}));
  servePage("/", R"(<link rel="stylesheet" href="css/a.css">
      <div><img src="red.png" width="300" height="84"><img src="missing.png"></div>
      <div id="tiles"></div>
      <div style="color:#f00;font-size:60px">HALO<script>alert(1)</script></div>
      <div id="end"></div>)");
  ASSERT_THAT(load("/"), ElementsAre("finish /"));

  Window window({WindowOptions::Mode::Offscreen, {1024, 768}});
  Image shot = window.capture();
  EXPECT_EQ(shot.at(290, 50), kRed);
  EXPECT_EQ(shot.at(310, 50), kNothing);
  EXPECT_EQ(shot.at(395, 195), kGreen);
  EXPECT_EQ(shot.at(405, 195), kNothing);
  EXPECT_GT(std::count(&shot.at(0, 200), &shot.at(0, 300), kRed), 500) << "the text";
  EXPECT_EQ(shot.at(200, 305), kNothing);

  drag({200, 280}, {200, 130});
  shot = window.capture();
  EXPECT_EQ(shot.at(395, 45), kGreen);
  EXPECT_EQ(shot.at(200, 155), kBlue);
  EXPECT_EQ(shot.at(200, 305), kNothing);

  drag({200, 280}, {200, -2000});
  EXPECT_EQ(window.capture().at(200, 295), kBlue) << "the page's end stays at the bottom";
}

TEST_F(WebViewTest, FindsTheTappedLinkOnAScrolledOrScaledPage) {
  const std::string links = R"(<a href="x:1"></a><a href="x:2"><b>two</b></a><div></div>
                               <a href="x:4"></a><div></div><div></div><div></div>)";
  servePage("/", links);
  load("/");
  tap({10, 110});
  tap({10, 250});
  tap({450, 50});
  drag({10, 150}, {10, 50});
  tap({10, 250});
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("ask x:2", "ask x:4"));

  servePage("/wide", R"(<main style="width:800px">)" + links);
  load("/wide");
  tap({390, 175});
  web.setVisible(false);
  tap({10, 10});
  EXPECT_THAT(heard, ElementsAre("ask x:4"));
}

TEST_F(WebViewTest, AsksBeforeRedirectsAndLinksAndKeepsAHistory) {
  server.serve(kSite + "/", redirectTo("/shop/a"));
  servePage("/shop/a", R"(<a href="b"></a><a href="#top"></a><a href="/away"></a>)");
  servePage("/shop/b", R"(<a href="gone"></a>)");
  server.serve(kSite + "/away", redirectTo("https://other.localhost/"));
  EXPECT_THAT(load("/"), ElementsAre("ask /shop/a", "finish /shop/a"));

  tap({10, 150});
  EXPECT_THAT(reports(), ElementsAre("ask /shop/a#top", "finish /shop/a#top"));
  tap({10, 250});
  ASSERT_TRUE(eventually([&] { return heard.size() == 2; }));
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("ask /away", "ask https://other.localhost/"));
  EXPECT_FALSE(web.canGoBack()) << "redirects, reloads and refusals are no steps";

  tap({10, 50});
  EXPECT_THAT(reports(), ElementsAre("ask /shop/b", "finish /shop/b"));
  tap({10, 50});
  EXPECT_THAT(reports(), ElementsAre("ask /shop/gone", "fail /shop/gone"));
  web.goBack();
  EXPECT_THAT(reports(), ElementsAre("finish /shop/b"));
  web.goBack();
  EXPECT_THAT(reports(), ElementsAre("finish /shop/a"));
  EXPECT_FALSE(web.canGoBack());
}

TEST_F(WebViewTest, FailsOnWhatIsNoPageAndSurvivesOddOnes) {
  server.serve(kSite + "/loop", redirectTo("/loop"));
  server.serve(kSite + "/picture", picture(1, 1));
  servePage("/deep", repeated("<div>", 2000));
  servePage("/huge", repeated("<b>", 200'000));
  for (const char* path : {"/missing", "/loop", "/picture", "/deep", "/huge"}) {
    EXPECT_EQ(load(path).back(), concat("fail ", path));
  }

  server.serve(kSite + "/dot.png", picture(1, 1));
  for (const std::string& html :
       {std::string(), std::string("\xff\xfe<p \x80>\0<", 9), repeated("<div>", 90),
        std::string(R"(<img src="file:///etc/passwd"><img><base><a href><link rel=stylesheet>)"),
        std::string(R"(<p style="font-size:99999px;border:9999px solid;border-radius:99999px">W)"),
        std::string(R"(<p style="font-size:0;width:99999999px;height:99999999px;
                                  background:url(dot.png);">a)")}) {
    server.serve(kSite + "/odd", {html});
    EXPECT_THAT(load("/odd"), ElementsAre("finish /odd")) << html;
  }
}

TEST_F(WebViewTest, APictureThatDeclaresTooManyPixelsIsLeftOutWithOneLine) {
  server.serve(kSite + "/huge.png", kobumi::test::pictureDeclaring(16000, 16000));
  servePage("/page", R"(<img src="huge.png"><p>text)");
  EXPECT_THAT(load("/page"), ElementsAre("finish /page"));
  EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("/huge.png, which declares 16000 x 16000 pixels")));
}

TEST_F(WebViewTest, ARemovedViewReportsNothing) {
  server.serve(kSite + "/slow", {.held = true});
  web.loadUrl(kSite + "/slow");
  ASSERT_TRUE(eventually([&] { return !server.requests().empty(); }));
  web.removeFromParent();
  server.release();

  bool answered = false;
  const HttpTransfer later({.url = kSite + "/slow"}, [&](const auto&) { answered = true; });
  ASSERT_TRUE(eventually([&] { return answered; }));
  EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace engine
