// Everything that runs beside the rendering thread, all at once. The thread preset makes a race
// among them a failure.
#include <atomic>
#include <thread>

#include "engine/Threads.h"
#include "engine/scene/Director.h"
#include "promo/PromoTest.h"
#include "promo/RuvoAdsListener.h"
#include "runtime/RavorodoVarivovListener.h"

namespace kobumi::harness {
namespace {

using ThreadsTest = PromoTest;

// As a thread of the Java part would, until it is told to stop; counts its screenshots.
void callBack(const std::stop_token& stop, std::atomic<std::size_t>& screenshots) {
  do {
    RuvoAdsListener::onBannerLoaded();
    RuvoAdsListener::onBannerFailedToLoad();
    RavorodoVarivovListener::onAppPaused();
    RavorodoVarivovListener::onCopyFileToSDSuccess("saved");
    RavorodoVarivovListener::onAppResumed();
    ++screenshots;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  } while (!stop.stop_requested());
}

TEST_F(ThreadsTest, JavaCallsBackWhileTheFirstStartExtractsAndDownloads) {
  serveCatalogue({{1, "exit_ads_id", picture(64, 64)}, {2, "icon_ads1", picture(8, 8)}});
  launch();
  std::atomic<std::size_t> screenshots = 0;
  {
    const std::jthread first(callBack, std::ref(screenshots));
    const std::jthread second(callBack, std::ref(screenshots));
    // Any number of steps may be lost between a pause and its resume.
    const auto reach = [this](std::string_view screen) {
      while (!app->until(screen, 1)) std::this_thread::yield();
    };
    reach("SceneMenu");
    ASSERT_TRUE(arrives("exit_ads_id") && arrives("icon_ads1"));
    // These show and hide the banner.
    for (int round = 0; round < 10; ++round) {
      for (const std::string_view screen : {"SceneGame3TangkapCapung", "SceneMenu"}) {
        ASSERT_TRUE(app->open(screen));
        reach(screen);
      }
    }
  }
  servePosted();
  EXPECT_TRUE(director().isAnimating());
  EXPECT_THAT(events(Event::Kind::Message), testing::SizeIs(screenshots.load()));
}

}  // namespace
}  // namespace kobumi::harness
