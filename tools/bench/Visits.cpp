/*
 * Prepares the game's global state for a visit and then plays the open screen through taps and
 * waits in the app's time. A screen with an entry in kPlays is played by that function, another by
 * the harness's player if it has one, and the rest are just watched.
 */
#include "Visits.h"

#include <map>
#include <stdexcept>

#include "harness/Players.h"
#include "harness/Sight.h"
#include "runtime/CustomVar.h"
#include "runtime/GlobalVar.h"

namespace kobumi::bench {
namespace {

using namespace harness;

// Until the screen moves on by itself, if it does.
void watch(App& app, double seconds) {
  // Keeps the name of the screen at the start, to notice when it changes.
  app.until([screen = App::screen()] { return App::screen() != screen; }, seconds);
}

void tapEveryAnimal(App& app) {
  std::vector<Vec2> animals;
  // The positions are copied before the first tap, because a tap may change what is on the screen.
  for (const Sight& animal : findAll("/skeleton")) animals.push_back(animal.box.centre());
  for (const Vec2 animal : animals) {
    // An animal outside the window is not tapped, but its wait still passes.
    if (Rect{0, 0, GlobalVar::winSize.x, GlobalVar::winSize.y}.contains(animal)) app.tap(animal);
    app.wait(0.1);
  }
}

void playWorld(App& app) {
  // Goes from page to page until there is no next button.
  for (bool more = true; more;) {
    tapEveryAnimal(app);
    app.wait(4);
    const auto next = find("ButtonNext1");
    more = next.has_value();
    if (more) app.tap(next->position);
    app.wait(1);
  }
}

void playMenu(App& app) {
  app.wait(3);
  tapEveryAnimal(app);
  watch(app, 9);
}

void playDressUp(App& app) {
  const Vec2 waitingAnimal = GlobalVar::relativeSize + Vec2{149, 164};
  for (int colour = 1; colour <= 7; ++colour) {
    app.wait(2);
    app.tap(waitingAnimal);
    app.wait(2);
    app.tap(see(concat("ButtonWarna", colour)).box.centre());
  }
}

const std::map<std::string_view, void (*)(App&)> kPlays{
    {"SceneMenu", playMenu},
    {"SceneHewanDarat", playWorld},
    {"SceneHewanLaut", playWorld},
    {"SceneHewanUdara", playWorld},
    {"SceneGame1Warna", playDressUp},
    // Any longer would end the app.
    {"SceneBye", [](App& app) { app.wait(1.5); }},
};

}  // namespace

void prepareVisit(int round) {
  constexpr int kAnimalsInEveryWorld = 9;
  constexpr int kThreeStars = 999;
  CustomVar::resetWorlds();
  CustomVar::hewanDone.fill(1);
  CustomVar::masukTamanSatwaAwal = CustomVar::BothHeard;
  // Round 0 gives animal 1, round 8 animal 9, and round 9 starts again at 1.
  CustomVar::HewanPilih = 1 + round % kAnimalsInEveryWorld;
  CustomVar::idGame = CustomVar::EggGame + round % CustomVar::MelodyGame;
  CustomVar::score = kThreeStars;
}

void playVisit(App& app) {
  const std::string screen = App::screen();
  if (const auto play = kPlays.find(screen); play != kPlays.end()) {
    play->second(app);
  } else if (const auto player = playerOfScreen(app)) {
    // A player that cannot finish stops the benchmark, since its figures would cover only part of
    // the screen's play.
    if (!player->playToTheEnd()) throw std::runtime_error("cannot finish " + screen);
  } else {
    watch(app, 12);
  }
}

}  // namespace kobumi::bench
