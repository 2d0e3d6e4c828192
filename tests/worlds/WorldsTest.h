// The fixture for playing the worlds and their puzzles.
#pragma once

#include <string>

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

}  // namespace kobumi::harness
