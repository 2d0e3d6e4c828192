/*
 * Runs the app inside the benchmark and times it screen by screen. A visit sets up the game's
 * state, opens the screen, then plays it with measureStep installed as the app's stepper, so the
 * playing drives the steps and each one is timed as it happens. Durations come from the wall
 * clock, while arrival and settling go by the app's own simulated time.
 */
#include "Tour.h"

#include <stdexcept>
#include <thread>

#include "Visits.h"
#include "app/RouteTable.h"
#include "engine/scene/Director.h"
#include "engine/sdl/Mixer.h"
#include "games/SceneGame3TangkapCapung.h"
#include "games/SceneGame5TangkapIkan.h"
#include "runtime/JavaClasses.h"
#include "runtime/RuvoArchive.h"

namespace kobumi::bench {
namespace {

using harness::App;

constexpr Size kFrame{kWidth, kHeight};
constexpr double kSettling = 1;

WindowOptions windowOptions() {
  const AppDelegate delegate;
  return {.size = kFrame,
          .title = delegate.windowTitle(),
          .attributes = delegate.glContextAttributes()};
}

}  // namespace

// The members are built in the order of their declaration in the class: the folder before the app
// that writes to it, and the Java machine before the Java part that uses it. They are destroyed in
// reverse.
Tour::Tour()
    : machine_({{"-Djava.class.path=" + harness::builtPath("kobumi-host.jar")}}),
      java_(machine_.vm(), std::string(java::kDevice)),
      window_(windowOptions()),
      speaker_(openSpeaker()),
      app_({.dataDir = data_.path(), .frame = kFrame}) {
  setJavaPart(&java_);
  app_.recorder().echoTo(*speaker_);
}

std::vector<Visit> Tour::visitEveryScreen(int drawEvery) {
  std::vector<Visit> visits;
  for (const RouteEntry& entry : routeTable()) visits.push_back(visit(entry.className, drawEvery));
  // Moves on only after the whole table, so every screen of a round is prepared with the same
  // number.
  ++round_;
  return visits;
}

Visit Tour::visit(std::string_view screen, int drawEvery) {
  Visit visit{.screen = std::string(screen)};
  // The state must be set before the screen opens, and outside the time measured.
  prepareVisit(round_);
  const Stopwatch building;
  if (!app_.open(screen)) throw std::runtime_error(concat("there is no screen ", screen));
  window_.present();
  visit.building = building.milliseconds();
  visit.arrival = app_.time();

  app_.setStepper([&] { measureStep(visit, drawEvery); });
  playVisit(app_);
  // The stepper refers to the local `visit`, so it must be gone before this method returns.
  app_.setStepper({});
  for (const harness::Event& event : app_.recorder().takeEvents()) {
    if (reportsMissingAsset(event)) throw std::runtime_error(event.subject);
  }
  return visit;
}

void Tour::measureStep(Visit& visit, int drawEvery) {
  const Stopwatch stopwatch;
  director().step();
  // A step that builds the next screen belongs to that screen's building.
  if (director().isChangingScene() || App::screen() != visit.screen) return;
  director().draw(list_, kFrame);
  // Taken before any presenting, so it covers the step and its draw list only. With drawEvery 5,
  // steps 5, 10 and 15 also give a frame, read from the same stopwatch.
  visit.steps.push_back(stopwatch.milliseconds());
  visit.mostDrawCalls = std::max(visit.mostDrawCalls, static_cast<int>(list_.batches().size()));

  if (std::ssize(visit.steps) % drawEvery == 0) {
    window_.present();
    visit.frames.push_back(stopwatch.milliseconds());
  }
  // In its first second a screen may still be making what it shows.
  if (app_.time() - visit.arrival > kSettling) {
    visit.longestSettledFrame = std::max(visit.longestSettledFrame, stopwatch.milliseconds());
  }
}

Samples Tour::timeSpawning() {
  Samples samples;
  timeSpawning("SceneGame3TangkapCapung", &SceneGame3TangkapCapung::spawnHewan, samples);
  timeSpawning("SceneGame5TangkapIkan", &SceneGame5TangkapIkan::spawnIkan, samples);
  return samples;
}

template <class Game>
void Tour::timeSpawning(std::string_view screen, void (Game::*spawn)(), Samples& samples) {
  constexpr int kSpawns = 100;
  app_.open(screen);
  // The game is the scene's first child. The cast to a reference throws if it is of another class.
  Game& game = dynamic_cast<Game&>(*director().runningScene()->children().front());
  for (int i = 0; i < kSpawns; ++i) {
    // As in play, drawing has pushed the spawning code out of the processor's caches.
    window_.present();
    const Stopwatch stopwatch;
    (game.*spawn)();
    samples.push_back(stopwatch.milliseconds());
  }
}

double Tour::timeExtraction() {
  const Stopwatch stopwatch;
  // The unpacking goes on after this call returns, so it is polled each millisecond, which is also
  // about how exact the result is.
  RuvoArchive::unzipResources();
  while (RuvoArchive::isUnzipping()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!RuvoArchive::getUnzIsDone()) throw std::runtime_error("the extraction failed");
  return stopwatch.milliseconds();
}

}  // namespace kobumi::bench
