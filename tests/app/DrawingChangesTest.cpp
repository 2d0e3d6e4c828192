// Plays every screen and holds each frame that was drawn from what changed against the same frame
// drawn whole, pixel for pixel.
#include <gmock/gmock.h>

#include <random>

#include "app/RouteTable.h"
#include "engine/scene/Director.h"
#include "engine/sdl/Window.h"
#include "harness/Players.h"
#include "support/AppTest.h"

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
};

class DrawingChanges : public AppTest, public testing::WithParamInterface<Round> {
 protected:
  DrawingChanges() {
    options.frame = GetParam().frame;
    options.seed = GetParam().seed;
  }

  void SetUp() override {
    changes.emplace(WindowOptions{.mode = WindowOptions::Mode::Offscreen, .size = options.frame});
    whole.emplace(WindowOptions{.mode = WindowOptions::Mode::Offscreen, .size = options.frame});
    start();
  }

  // Again after a screen that ends the app.
  void start() {
    launchInto("SceneMenu");
    app->setStepper([this] {
      director().step();
      drawn += changes->presentChanges() ? 1 : 0;
      if (++steps % kStepsBetweenLooks == 0) look();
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

TEST_P(DrawingChanges, LookAsIfDrawnWholeOnEveryScreen) {
  std::mt19937 dice(GetParam().seed);
  for (const RouteEntry& entry : routeTable()) {
    if (mismatches > 0) break;
    if (App::hasEnded()) start();
    ASSERT_TRUE(app->open(entry.className));
    play(dice);
    // On the way out, through a transition.
    app->back();
    app->wait(0.5);
  }
  EXPECT_GT(looks, 200);
  // Most steps change something somewhere; a screen at rest changes nothing.
  EXPECT_GT(drawn, 0);
  EXPECT_LT(drawn, steps);
}

INSTANTIATE_TEST_SUITE_P(Frames, DrawingChanges,
                         testing::Values(Round{{1366, 768}, 1}, Round{{1024, 768}, 2},
                                         Round{{1366, 768}, 3}));

}  // namespace
}  // namespace kobumi::harness
