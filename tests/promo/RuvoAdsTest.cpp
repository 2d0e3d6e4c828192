/*
 * Runs the static calls of RuvoAds against a launched app and compares the Java calls that the
 * harness records with expected text. The fixture clears the record before each request it
 * measures, so an expectation covers that request alone. RuvoAds keeps its state in static fields,
 * and the tests write _AdServiceID and _isFirstAd directly to choose a branch. What the ad
 * networks answer is set through the recorder or the device options.
 */
#include "promo/RuvoAds.h"

#include <functional>

#include "engine/Log.h"
#include "support/AppTest.h"

namespace kobumi::harness {
namespace {

class Ads : public AppTest {
 protected:
  Ads() { launch(); }

  // The calls that `request` makes, joined, with "Wrapper" and "Ads" left out of the class names.
  std::string callsOf(const std::function<void()>& request) {
    forgetEvents();
    request();
    std::string text;
    for (std::string call : javaCalls()) {
      // "AdsWrapper" contains "Wrapper", so the smaller position takes the longer word when both
      // match: in "KidozInterstitialAdsWrapper.x" they are found at 17 and 20, the dot is at 27,
      // and ten characters go. A call with neither word would make erase throw, because npos lies
      // past the end.
      const std::size_t suffix = std::min(call.find("AdsWrapper"), call.find("Wrapper"));
      text += engine::concat(text.empty() ? "" : " ", call.erase(suffix, call.find('.') - suffix));
    }
    return text;
  }
};

TEST_F(Ads, TheServicePicksTheWrappers) {
  struct Case {
    std::function<void()> request;
    // For the services 0 to 3.
    std::array<std::string_view, 4> calls;
  };
  const std::vector<Case> cases{
      {RuvoAds::showBanner,
       {"AdMobBanner.hideBanner AdMobBanner.showBanner",
        "VmaxBanner.hideBanner VmaxBanner.showBanner",
        "KidozBanner.hideBanner KidozBanner.showBanner",
        "AdMobBanner.hideBanner AdMobBanner.showBanner"}},
      {RuvoAds::isBannerReady, {"", "", "KidozBanner.isBannerReady", "AdMobBanner.isBannerReady"}},
      {[] { RuvoAds::setBannerBackdropVisible(true); },
       {"AdMobBanner.setBackdropVisibility(true)", "", "KidozBanner.setBackdropVisibility(true)",
        "AdMobBanner.setBackdropVisibility(true)"}},
      {[] { RuvoAds::showInterstitial(false); },
       {"AdMobInterstitial.showInterstitialAds(false)", "VmaxInterstitial.showInterstitial",
        "KidozInterstitial.showInterstitialAds(false)",
        "AdMobInterstitial.isInterstitialReady KidozInterstitial.showInterstitialAds(false)"}},
      {RuvoAds::isInterstitialVideoAvailable,
       {"AdMobInterstitial.isInterstitialReady",
        "VmaxInterstitialVideo.isInterstitialVideoAvailable",
        "KidozInterstitial.isInterstitialReady",
        "AdMobInterstitial.isInterstitialReady KidozInterstitial.isInterstitialReady"}},
  };
  // While this flag is set, an interstitial request is swallowed and the table's interstitial row
  // would see no calls.
  RuvoAds::_isFirstAd = false;
  for (const Case& test : cases) {
    // The ids -1 and 4 lie just outside the table and must cause no call; they are tested before
    // the array of four is indexed.
    for (const int service : {-1, 0, 1, 2, 3, 4}) {
      RuvoAds::_AdServiceID = service;
      EXPECT_EQ(callsOf(test.request), service == -1 || service == 4 ? "" : test.calls[service]);
    }
  }
}

TEST_F(Ads, TheOtherRequestsReachTheirMethods) {
  EXPECT_EQ(callsOf(RuvoAds::setBannerToTop), "AdMobBanner.changeBannerToTop");
  EXPECT_EQ(callsOf(RuvoAds::setBannerToBottom), "AdMobBanner.changeBannerToBottom");
  // No row of the table above belongs to id 9, so these two requests reach AdMob whatever the
  // service is.
  RuvoAds::_AdServiceID = 9;
  EXPECT_EQ(callsOf(RuvoAds::isTriggeredAdsReady), "AdMobTriggered.isTriggeredAdsReady");
  EXPECT_EQ(callsOf(RuvoAds::showTriggeredAds), "AdMobTriggered.showTriggeredAds");
}

TEST_F(Ads, TheFirstInterstitialOfARunIsSwallowed) {
  options.device.interstitialReady = true;
  const auto request = [] { RuvoAds::showInterstitial(true); };
  // The second run shows that a launch sets the swallowing up again.
  for (int run = 0; run < 2; ++run) {
    launch();
    EXPECT_EQ(callsOf(request), "");
    EXPECT_EQ(callsOf(request),
              "AdMobInterstitial.isInterstitialReady AdMobInterstitial.showInterstitialAds(true)");
  }
}

TEST_F(Ads, AnInterstitialIsReadyWhenEitherNetworkHasOne) {
  EXPECT_FALSE(RuvoAds::isInterstitialReady());
  app->recorder().answer("com/ruvokarya/library/KidozInterstitialAdsWrapper.isInterstitialReady",
                         true);
  EXPECT_TRUE(RuvoAds::isInterstitialReady());
  // Without a class name the answer holds for both networks. AdMob is asked first, and its yes
  // means that Kidoz is not asked.
  app->recorder().answer("isInterstitialReady", true);
  EXPECT_EQ(callsOf([] { EXPECT_TRUE(RuvoAds::isInterstitialReady()); }),
            "AdMobInterstitial.isInterstitialReady");
}

TEST_F(Ads, EverySecondCrossInterstitialIsRequested) {
  // The count starts with a skipped request, so the order of these values matters.
  for (const bool requested : {false, true, false, true, false}) {
    EXPECT_EQ(callsOf(RuvoAds::showCrossInterstitial),
              requested ? "Chartboost.showCrossInterstitial" : "");
  }
}

TEST_F(Ads, AMissingVideoIsMadeUpForByAnInterstitial) {
  RuvoAds::_isFirstAd = false;
  RuvoAds::_AdServiceID = RuvoAds::Vmax;
  EXPECT_EQ(callsOf(RuvoAds::showInterstitialVideo),
            "VmaxInterstitialVideo.isInterstitialVideoAvailable VmaxInterstitial.showInterstitial "
            "VmaxInterstitialVideo.showInterstitialVideo");

  RuvoAds::_AdServiceID = RuvoAds::Kidoz;
  const std::string once =
      "KidozInterstitial.isInterstitialReady KidozInterstitial.showInterstitialAds(true)";
  // With nothing ready, the interstitial that stands in is followed by the video request, which
  // for Kidoz is the same call again. Once one is ready, a single show is left.
  EXPECT_EQ(callsOf(RuvoAds::showInterstitialVideo),
            once + " KidozInterstitial.showInterstitialAds(true)");
  app->recorder().answer("isInterstitialReady", true);
  EXPECT_EQ(callsOf(RuvoAds::showInterstitialVideo), once);
}

}  // namespace
}  // namespace kobumi::harness
