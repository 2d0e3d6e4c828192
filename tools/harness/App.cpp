/*
 * Drives the app one fixed step at a time, and time is nothing but the number of steps taken.
 * Touches and the back key are handed to the director and followed by a step; wait, sleep and both
 * forms of until are loops around the same step. Each step first serves posted work, then runs the
 * director or the stepper set in its place. The recorder is given the time before either, so what
 * they cause carries the right stamp.
 */
#include "harness/App.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "BuildSettings.h"
#include "app/RouteTable.h"
#include "engine/Threads.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/sdl/Window.h"
#include "runtime/RuvoArchive.h"
#include "runtime/RuvoUserData.h"

namespace kobumi::harness {
namespace {

using Clock = std::chrono::steady_clock;

// Rounds to the nearest step: 0.25 s is 15 steps, and a quotient a hair below 12 still gives 12.
std::int64_t stepsIn(double seconds) { return std::llround(seconds / Director::kStep); }

EngineOptions engineOptions(const Options& options) {
  std::filesystem::create_directories(options.dataDir);
  return {options.assets, options.dataDir, std::string(settings::kVersion), options.frame};
}

}  // namespace

std::string builtPath(std::string_view name) { return concat(KOBUMI_BUILD_FOLDER "/", name); }

// recorder_ is declared ahead of engine_, so it exists when the engine receives it and is
// destroyed after it.
App::App(const Options& options)
    : frame_(options.frame),
      recorder_(options.device),
      engine_(engineOptions(options), recorder_, recorder_) {
  seedRandom(options.seed);
  // Set before the launch, so that the first screen is recorded as well.
  director().setSceneListener([this, seed = options.seed](const Scene& scene) {
    // A first start saves the resources root, which takes a draw for each letter of its path. What
    // follows the splash should not depend on where the folders lie.
    if (scene.name() == "SceneLoading") seedRandom(seed);
    recorder_.record({Event::Kind::Screen, scene.name()});
  });
  delegate_.applicationDidFinishLaunching();
}

// Defined here because the header only declares Window, and unique_ptr needs the whole type to
// delete it.
App::~App() = default;

void App::skipSplash(const std::string& tree) {
  RuvoUserData::SaveStringData(kResourcesPathKey, tree);
  store().setBool(kAssetLoadedKey, true);
  until([] { return screen() != "SceneSplash"; }, 10);
}

void App::step() {
  if (hasEnded()) return;
  // Counted first, so events carry the time at the end of their step: 1/60 s for the first step, 0
  // for the launch.
  ++steps_;
  recorder_.setTime(time());
  servePosted();
  stepper_ ? stepper_() : director().step();
  if (hasEnded()) recorder_.record({Event::Kind::Exit});
}

void App::stepInRealTime() {
  const Clock::time_point start = Clock::now();
  step();
  // Measured from before the step, so the work counts towards the 1/60 s. A step that takes longer
  // is followed by no sleep, and the lost time is not made up.
  std::this_thread::sleep_until(start + std::chrono::duration<double>(Director::kStep));
}

void App::wait(double seconds) {
  for (auto left = stepsIn(seconds); left > 0 && !hasEnded(); --left) step();
}

void App::sleep(double seconds) {
  for (auto left = stepsIn(seconds); left > 0 && !hasEnded(); --left) stepInRealTime();
}

bool App::until(const std::function<bool()>& condition, double limit) {
  // The condition is tested before the first step and again after the last, so a limit of 0 is a
  // plain test without a step.
  for (auto left = stepsIn(limit); !condition(); --left) {
    if (left <= 0 || hasEnded()) return false;
    // Steps without a pause would use up the limit long before the unzipping is done.
    if (RuvoArchive::isUnzipping()) {
      stepInRealTime();
    } else {
      step();
    }
  }
  return true;
}

bool App::until(std::string_view screenName, double limit) {
  // During a transition screen() already names the incoming screen, so the name alone would be
  // true too early.
  return until([&] { return screen() == screenName && !director().isChangingScene(); }, limit);
}

void App::down(Vec2 point, int finger) {
  director().touchBegan({finger, point});
  step();
}

void App::move(Vec2 point, int finger) {
  director().touchMoved({finger, point});
  step();
}

void App::up(Vec2 point, int finger) {
  director().touchEnded({finger, point});
  step();
}

void App::back() {
  director().keyPressed(Key::Back);
  step();
}

bool App::open(std::string_view screenName) {
  const auto entry = std::ranges::find(routeTable(), screenName, &RouteEntry::className);
  if (entry == routeTable().end()) return false;
  goTo(entry->route, 0);
  step();
  return true;
}

void App::tap(Vec2 point) {
  down(point);
  up(point);
}

void App::background() { delegate_.applicationDidEnterBackground(); }

void App::foreground() { delegate_.applicationWillEnterForeground(); }

// Multiplied rather than summed up, so rounding errors do not pile up over a long run.
double App::time() const { return static_cast<double>(steps_) * Director::kStep; }

std::string App::screen() { return director().runningScene()->name(); }

bool App::hasEnded() { return director().hasEnded(); }

Image App::capture() {
  // Made on the first capture, so a run that takes no pictures opens no window.
  if (!window_) {
    window_ = std::make_unique<Window>(WindowOptions{WindowOptions::Mode::Offscreen, frame_});
  }
  return window_->capture();
}

}  // namespace kobumi::harness
