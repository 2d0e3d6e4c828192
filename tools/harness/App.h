// One run of the real app, with the real assets, on a simulated clock and with no window or sound
// device. The tests, the driver and the benchmark all play it through this. Points count from the
// lower left corner of the visible area.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/AppDelegate.h"
#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "harness/Recorder.h"

namespace engine {
class Window;
}

namespace kobumi::harness {

// What the build made: "app-assets", "kobumi-drive".
std::string builtPath(std::string_view name);
// The asset tree as an extraction leaves it, with a closing "/".
inline std::string builtTree() { return builtPath("asset-tree/Resources/"); }

struct Options {
  // Created when missing.
  std::string dataDir;
  std::string assets = builtPath("app-assets");
  engine::Size frame{1024, 768};
  std::uint32_t seed = 1;
  Device device;
};

class App {
 public:
  // Launches the app: the splash is running. Throws std::runtime_error for an unusable data folder.
  explicit App(const Options& options);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  // Gets past the splash without extracting, by using an asset tree where it lies.
  void skipSplash(const std::string& tree = builtTree());

  // Serves what other threads have posted, then advances 1/60 s.
  void step();
  // For whoever measures the steps: `stepper` is called in place of the director's step.
  void setStepper(std::function<void()> stepper) { stepper_ = std::move(stepper); }
  void wait(double seconds);
  // Keeps to real time, for the network and other threads.
  void sleep(double seconds);
  // Advances until the condition holds; false after `limit` simulated seconds. While the extraction
  // is busy it keeps to real time.
  bool until(const std::function<bool()>& condition, double limit = 60);
  // ... until that screen is running and its transition is over.
  bool until(std::string_view screenName, double limit = 60);

  // Each is one event, then one step.
  void down(engine::Vec2 point, int finger = 0);
  void move(engine::Vec2 point, int finger = 0);
  void up(engine::Vec2 point, int finger = 0);
  void back();
  // Replaces the running scene without a transition; false for an unknown class.
  bool open(std::string_view screenName);

  void tap(engine::Vec2 point);
  void background();
  void foreground();

  double time() const;
  // During a transition, the incoming screen.
  static std::string screen();
  static bool hasEnded();
  Recorder& recorder() { return recorder_; }

  engine::Image capture();

 private:
  void stepInRealTime();

  engine::Size frame_;
  Recorder recorder_;
  AppDelegate delegate_;
  engine::Engine engine_;
  std::unique_ptr<engine::Window> window_;
  std::function<void()> stepper_;
  std::int64_t steps_ = 0;
};

}  // namespace kobumi::harness
