// Plays every screen and holds each frame that was drawn from what changed against the same frame
// drawn whole, pixel for pixel.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <random>

#include "app/RouteTable.h"
#include "engine/scene/Director.h"
#include "engine/sdl/Window.h"
#include "harness/Players.h"
#include "support/AppTest.h"
#include "support/SwapChain.h"

namespace kobumi::harness {
namespace {

using namespace engine;

// Stale pixels stay until something is drawn over them, so a look every few steps finds them.
constexpr int kStepsBetweenLooks = 5;
constexpr double kSecondsOnAScreen = 1;

Rect joined(const Rect& a, const Rect& b) {
  const float left = std::min(a.x, b.x);
  const float top = std::min(a.y, b.y);
  return {left, top, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - top};
}

struct Round {
  Size frame;
  std::uint32_t seed;
  // Off screen, one buffer that keeps its pixels, where none is given.
  std::optional<test::SwapChain::Platform> platform;
};

void PrintTo(const Round& round, std::ostream* out) {
  *out << round.frame.width << "x" << round.frame.height << ", seed " << round.seed << ", "
       << (round.platform ? round.platform->name : "off screen");
}

class DrawingChanges : public AppTest, public testing::WithParamInterface<Round> {
 protected:
  DrawingChanges() {
    options.frame = GetParam().frame;
    options.seed = GetParam().seed;
  }

  void SetUp() override {
    changes.emplace(WindowOptions{
        .mode = WindowOptions::Mode::Offscreen,
        .size = options.frame,
        .presentation = GetParam().platform ? test::SwapChain::of(*GetParam().platform) : nullptr});
    whole.emplace(WindowOptions{.mode = WindowOptions::Mode::Offscreen, .size = options.frame});
    start();
  }

  // Again after a screen that ends the app.
  void start() {
    launchInto("SceneMenu");
    app->setStepper([this] {
      director().step();
      const bool presented = changes->presentChanges();
      drawn += presented ? 1 : 0;
      // A chain of buffers shows each in turn, so every picture is looked at.
      if (++steps % kStepsBetweenLooks == 0 || (presented && GetParam().platform)) look();
    });
  }

  void look() {
    const Image shown = changes->pixels();
    const Image expected = whole->capture();
    ++looks;
    const auto pixels = static_cast<std::size_t>(shown.width()) * shown.height();
    if (std::equal(shown.data(), shown.data() + pixels, expected.data())) return;
    int differing = 0;
    Rect where;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        if (shown.at(x, y) == expected.at(x, y)) continue;
        const Rect pixel{static_cast<float>(x), static_cast<float>(y), 1, 1};
        where = differing++ == 0 ? pixel : joined(where, pixel);
      }
    }
    if (differing == 0) return;
    ++mismatches;
    ADD_FAILURE() << differing << " pixels of a frame on " << App::screen() << " at " << app->time()
                  << " s, within " << testing::PrintToString(where)
                  << ", differ from the same frame drawn whole";
  }

  // Touches anywhere, as a child who does not know the screen does, or plays properly.
  void play(std::mt19937& dice) {
    const std::unique_ptr<Player> player = playerOfScreen(*app);
    if (player) return player->playFor(kSecondsOnAScreen);
    const double end = app->time() + kSecondsOnAScreen;
    std::uniform_real_distribution<float> across(0, options.frame.width);
    std::uniform_real_distribution<float> up(0, options.frame.height);
    while (app->time() < end && !App::hasEnded()) {
      app->tap({across(dice), up(dice)});
      app->wait(0.25);
    }
  }

  std::optional<Window> changes;
  std::optional<Window> whole;
  int steps = 0;
  int drawn = 0;
  int looks = 0;
  int mismatches = 0;
};

// Where every picture is looked at, a few screens of every kind.
bool isPlayed(const Round& round, std::string_view screen) {
  if (!round.platform) return true;
  constexpr std::array kSomeScreens{"SceneMenu",
                                    "SceneForParents",
                                    "SceneHewanLaut",
                                    "SceneConnectingDotDarat",
                                    "SceneGame3TangkapCapung",
                                    "SceneExit"};
  return std::ranges::find(kSomeScreens, screen) != kSomeScreens.end();
}

TEST_P(DrawingChanges, LookAsIfDrawnWholeOnEveryScreen) {
  std::mt19937 dice(GetParam().seed);
  for (const RouteEntry& entry : routeTable()) {
    if (mismatches > 0) break;
    if (!isPlayed(GetParam(), entry.className)) continue;
    if (App::hasEnded()) start();
    ASSERT_TRUE(app->open(entry.className));
    play(dice);
    // On the way out, through a transition.
    app->back();
    app->wait(0.5);
  }
  EXPECT_GT(looks, 200);
  const Window::Counts& counts = changes->counts();
  const auto platform = GetParam().platform;
  if (platform && !platform->knowsItsPixels()) {
    EXPECT_EQ(counts.shownInPart, 0) << "over a back buffer whose pixels are unknown";
  } else {
    EXPECT_GT(counts.shownInPart, drawn / 2) << "most frames leave out what did not change";
  }

  // A screen at rest builds no frame, and shows what it showed.
  if (App::hasEnded()) start();
  ASSERT_TRUE(app->open("SceneForParents"));
  app->wait(2);
  const int built = counts.built;
  const int shown = drawn;
  app->wait(2);
  EXPECT_EQ(counts.built, built);
  EXPECT_EQ(drawn, shown);
  look();
}

std::vector<Round> rounds() {
  std::vector<Round> all{{{1366, 768}, 1}, {{1024, 768}, 2}, {{1366, 768}, 3}};
  std::uint32_t seed = 4;
  for (const test::SwapChain::Platform& platform : test::SwapChain::platforms()) {
    all.push_back({{1366, 768}, seed++, platform});
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(Frames, DrawingChanges, testing::ValuesIn(rounds()));

}  // namespace
}  // namespace kobumi::harness
