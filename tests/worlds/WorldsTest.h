// The fixture for playing the worlds and their puzzles.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/CustomVar.h"
#include "support/AppTest.h"
#include "worlds/Habitat.h"

namespace kobumi::harness {

struct Realm {
  const Habitat& habitat;
  std::string world;
  std::string puzzle;
};

inline const Realm kLand{landHabitat(), "SceneHewanDarat", "SceneConnectingDotDarat"};
inline const Realm kSea{seaHabitat(), "SceneHewanLaut", "SceneConnectingDotLaut"};
inline const Realm kAir{airHabitat(), "SceneHewanUdara", "SceneConnectingDotUdara"};

// The screens show their 1024 x 768 design CustomVar::jarakX further right.
inline Vec2 onScreen(Vec2 design) {
  return design + Vec2{static_cast<float>(CustomVar::jarakX), 0};
}
inline auto IsOnScreenAt(float x, float y) { return IsAt(onScreen({x, y}).x, y); }

// Where in the drawing order the first shown node stands whose image is `what`, or whose skeleton
// path holds it.
inline std::size_t placeInDrawing(std::string_view what) {
  const std::vector<Sight> scene = lookAtScene();
  const auto found = std::ranges::find_if(scene, [what](const Sight& sight) {
    return sight.visible && (sight.image == what || sight.skeleton.find(what) != std::string::npos);
  });
  EXPECT_NE(found, scene.end()) << what;
  return static_cast<std::size_t>(found - scene.begin());
}

class WorldsTest : public AppTest {
 protected:
  // Launches as if the child had heard both instructions. Set CustomVar next, and then open().
  void start() {
    launch();
    app->skipSplash();
    CustomVar::masukTamanSatwaAwal = CustomVar::BothHeard;
  }

  void open(const std::string& screen) {
    ASSERT_TRUE(app->open(screen));
    forgetEvents();
  }

  // Returns when the puzzle takes touches.
  void startPuzzle(const Realm& realm, int number) {
    start();
    CustomVar::HewanPilih = number;
    open(realm.puzzle);
    app->wait(0.35);
  }

  static Vec2 dot(int number) { return see(concat("Angka", number, ".png")).position; }

  // Leaves the finger on the last dot.
  void trace(int dots) {
    app->down(dot(1));
    for (int number = 2; number <= dots; ++number) app->move(dot(number));
  }

  // When the latest effect started.
  double lastEffectTime() { return events(Event::Kind::Effect).back().time; }
};

// The same play on a screen as wide as the layout ever shows and on one no wider than its design.
class WorldsAtEachFrame : public WorldsTest, public testing::WithParamInterface<Size> {
 protected:
  WorldsAtEachFrame() { options.frame = GetParam(); }
};

inline const auto kEachFrame = testing::Values(Size{1366, 768}, Size{1024, 768});

inline std::string frameName(const testing::TestParamInfo<Size>& frame) {
  return concat(static_cast<int>(frame.param.width), "x", static_cast<int>(frame.param.height));
}

}  // namespace kobumi::harness
