/*
 * Checks a full-screen promotion from its opening to the callback that follows its closing, and
 * the cases where it cannot show and the callback must come at once. launchWith saves the units'
 * images before it opens a screen, so the units passed to it decide whether there is anything to
 * show. The fixture counts the callbacks in closings, and a test that shows more than once resets
 * it each time. The last tests reach the promotion through the app's own closing paths, where a
 * network advertisement may take its place.
 */
#include "engine/scene/Director.h"
#include "promo/ClosingInterstitial.h"
#include "promo/PromoTest.h"
#include "promo/RuvoAds.h"
#include "promo/RuvoCrossAdsInterstitial.h"

namespace kobumi::harness {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kInterstitial = "RuvoCrossAdsInterstitial";

class InterstitialTest : public PromoTest {
 protected:
  // A failed assertion in here ends only this helper, and the calling test goes on.
  void show() {
    RuvoCrossAdsInterstitial::showInterstitial([this] { ++closings; });
    ASSERT_TRUE(app->until(kInterstitial, 0.3));
  }

  std::vector<Unit> exitAds{{11, "exit_ads_id", picture(800, 400)},
                            {12, "exit_ads_en", picture(400, 400)}};
  int closings = 0;
};

TEST_F(InterstitialTest, EachWayOutPopsItAndCallsBackOnce) {
  launchWith(exitAds, "ScenePilihHewan");
  const std::function<void()> kWaysOut[] = {
      [&] { tapOn("internal/ButtonClose"); },
      [&] { tapOn("ID_ButtonInstall"); },
      [&] { app->back(); },
      [&] {
        // Both keys reach the same scene before a step can remove it. The second must neither call
        // back again nor pop the screen underneath.
        Node& scene = *director().runningScene();
        scene.onKeyPressed(Key::Back);
        scene.onKeyPressed(Key::Back);
        app->step();
      },
  };
  for (const auto& close : kWaysOut) {
    closings = 0;
    show();
    EXPECT_EQ(closings, 0);
    close();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(App::screen(), "ScenePilihHewan");
  }
  // Of the four ways out only the install button opens the unit, while each of the four showings
  // is reported as a view.
  EXPECT_THAT(openedUrls(), ElementsAre(clickOn(11)));
  EXPECT_EQ(impressions(4), std::vector(4, viewOf(11)));
}

TEST_F(InterstitialTest, SpansAPhonesHeightOrATabletsWidth) {
  options.device.lowEnd = true;
  launchWith(exitAds, "ScenePilihHewan");
  show();
  // 800 x 400 is scaled to the height of 768 and so becomes 1536 wide; centred on 512 it starts at
  // 512 - 768 = -256.
  EXPECT_EQ(see("exit_ads_id").box, (Rect{-256, 0, 1536, 768}));

  options.device = {.tablet = true};
  launchWith(exitAds, "ScenePilihHewan");
  // The language matters only while the screen is being built, so it can be set back before the
  // checks.
  inEnglish([&] { show(); });
  // 400 x 400 is scaled to the width of 1024; centred on a height of 384 it starts at 384 - 512 =
  // -128.
  EXPECT_EQ(see("exit_ads_en").box, (Rect{0, -128, 1024, 1024}));
  EXPECT_TRUE(find("EN_ButtonInstall"));
}

// The install button squashes and stretches about its resting scale, and the close button shrinks
// after a first second at its own size, both for as long as the screen shows.
TEST_F(InterstitialTest, ItsButtonsPulse) {
  launchWith(exitAds, "ScenePilihHewan");
  RuvoCrossAdsInterstitial::showInterstitial([] {});
  app->step();
  struct Case {
    double at;
    Vec2 install;
    Vec2 close;
  };
  double now = 0;
  // The install button rests at 1.225. After half a second it is 1.13 times as wide (1.38425) and
  // 0.87 times as high (1.06575), and at one second 1.04 times as high (1.274). The close button
  // is down to 0.8 at two seconds and halfway back at 2.5.
  for (const Case& row : {Case{0, {1.225f, 1.225f}, {1, 1}},
                          {0.5, {1.38425f, 1.06575f}, {1, 1}},
                          {1, {1.225f, 1.274f}, {1, 1}},
                          {2, {1.225f, 1.274f}, {0.8f, 0.8f}},
                          {2.5, {1.38425f, 1.06575f}, {0.9f, 0.9f}}}) {
    SCOPED_TRACE(row.at);
    app->wait(row.at - now);
    now = row.at;
    EXPECT_THAT(see("ID_ButtonInstall").node->parent()->scale(),
                IsAt(row.install.x, row.install.y));
    EXPECT_THAT(see("internal/ButtonClose").node->parent()->scale(),
                IsAt(row.close.x, row.close.y));
  }
}

TEST_F(InterstitialTest, WithoutItsImageItCallsBackAtOnce) {
  launchWith({}, "ScenePilihHewan");
  RuvoCrossAdsInterstitial::showInterstitial([this] { ++closings; });
  // No step has run since the call, so the callback must have come from within showInterstitial.
  EXPECT_EQ(closings, 1);
  EXPECT_FALSE(director().isChangingScene());
  EXPECT_THAT(impressions(0), testing::IsEmpty());
}

TEST_F(InterstitialTest, AnImageThatCannotBeShownCountsAsMissingAndIsDeleted) {
  expectsMissingAssets = true;
  for (const test::Reply& unshowable : unshowableImages()) {
    launchWith({{11, "exit_ads_id", unshowable}}, "ScenePilihHewan");
    closings = 0;
    RuvoCrossAdsInterstitial::showInterstitial([this] { ++closings; });
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(director().isChangingScene());
    // launchWith has waited for this file, so it is the attempt to show it that removed it.
    EXPECT_FALSE(engine::files().exists(imageFile("exit_ads_id")));
    EXPECT_THAT(logs(), testing::SizeIs(1));
    EXPECT_THAT(impressions(0), testing::IsEmpty());
  }
}

TEST_F(InterstitialTest, AClosingScreenWaitsOnlyForTheCrossPromotion) {
  struct Case {
    bool cached;
    bool networkReady;
    bool waits;
  };
  // The cross-promotion shows only if its image is cached and no network advertisement is ready.
  for (const Case& row : {Case{false, false, false}, {true, true, false}, {true, false, true}}) {
    SCOPED_TRACE(concat("cached ", row.cached, ", network ready ", row.networkReady));
    options.device.interstitialReady = row.networkReady;
    launchWith(row.cached ? exitAds : std::vector<Unit>(), "ScenePilihHewan");
    RuvoAds::_isFirstAd = false;
    forgetEvents();
    closings = 0;
    closeThroughInterstitial([this] { ++closings; });
    app->wait(1);
    EXPECT_EQ(closings, row.waits ? 0 : 1);
    EXPECT_EQ(App::screen() == kInterstitial, row.waits);
    EXPECT_THAT(javaCalls(), Contains(HasSubstr("hideBanner")));
    // Value turns the match into a bool, so one line demands the Java call where the callback
    // comes at once and its absence where the promotion shows.
    EXPECT_EQ(testing::Value(javaCalls(), Contains(HasSubstr("showInterstitial"))), !row.waits);
  }
}

TEST_F(InterstitialTest, TheDressUpGameAndTheResultLeaveAfterIt) {
  for (const char* screen : {"SceneGame1Warna", "SceneResult"}) {
    SCOPED_TRACE(screen);
    launchWith(exitAds, screen);
    app->wait(15);
    forgetEvents();
    tapOn("ButtonHome1");
    ASSERT_TRUE(app->until(kInterstitial, 1));
    app->wait(5);
    tapOn("internal/ButtonClose");
    EXPECT_TRUE(app->until("SceneGameMap", 1));
    // The screen that was left is not entered again between the two.
    EXPECT_THAT(screensEntered(), ElementsAre(kInterstitial, "SceneGameMap"));
  }
}

}  // namespace
}  // namespace kobumi::harness
