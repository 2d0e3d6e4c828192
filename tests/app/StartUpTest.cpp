/*
 * Launches the app with different frame shapes to check the layout metrics, then sends it to the
 * background and back to check that it falls silent and resumes only music that was playing.
 */
#include "runtime/CustomVar.h"
#include "runtime/GlobalVar.h"
#include "runtime/RuvoAudio.h"
#include "support/AppTest.h"

namespace kobumi::harness {
namespace {

using StartUpTest = AppTest;

TEST_F(StartUpTest, TheMetricsFollowTheFramesShape) {
  const struct {
    Size frame;
    float width;
    int jarakX;
  } kCases[] = {
      {{2048, 1536}, 1024, 0},  {{1920, 1080}, 1366, 171}, {{2160, 1080}, 1366, 171},
      {{1280, 1024}, 960, -32}, {{1365, 768}, 1365, 170},  {{1023, 768}, 1023, 0},
  };
  // Width is 768 times the frame's aspect, capped at 1366: 2160x1080 would give 1536. jarakX drops
  // the fraction, so width 1023 gives -0.5 and then 0.
  for (const auto& row : kCases) {
    options.frame = row.frame;
    launch();
    EXPECT_EQ(GlobalVar::winSize, (Vec2{row.width, 768}));
    EXPECT_EQ(GlobalVar::relativeSize, (Vec2{(row.width - 1024) / 2, 0}));
    EXPECT_EQ(CustomVar::jarakX, row.jarakX);
  }
}

TEST_F(StartUpTest, TheBackgroundHaltsTheAppAndOnlyMusicThatPlayedResumes) {
  launch();
  app->background();
  app->wait(60);
  EXPECT_THAT(effects(), testing::IsEmpty());
  app->foreground();
  EXPECT_FALSE(RuvoAudio::isBackgroundMusicPlaying());

  app->skipSplash();
  RuvoAudio::playMainTheme();
  app->background();
  // A repeated pause must not forget that music was playing.
  app->background();
  EXPECT_FALSE(RuvoAudio::isBackgroundMusicPlaying());
  app->foreground();
  EXPECT_TRUE(RuvoAudio::isBackgroundMusicPlaying());
}

}  // namespace
}  // namespace kobumi::harness
