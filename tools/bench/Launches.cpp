/*
 * Measures the app from outside, as a separate process on a real X display. A Launch starts it on
 * an empty data folder and reads its CPU clock, while a Desktop looks at the screen and hides
 * windows. The launch time ends when the centre of the screen is lit; the CPU figures wait for the
 * app's "Screen: " lines, let it settle, and divide the CPU time used by the wall-clock time
 * passed.
 */
#include "Launches.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <ctime>
#include <stdexcept>
#include <thread>

#include "Measures.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "harness/App.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace kobumi::bench {
namespace {

using namespace std::chrono_literals;

class Desktop {
 public:
  Desktop() {
    if (!display_) throw std::runtime_error("cannot reach the display");
  }

  // The empty screen is black, and so is a window before its first frame.
  bool showsPicture() const {
    // One pixel is fetched, to keep the polling cheap, so the first picture must not be black at
    // its centre.
    XImage* centre =
        XGetImage(display_.get(), root(), kWidth / 2, kHeight / 2, 1, 1, AllPlanes, ZPixmap);
    const bool lit = (XGetPixel(centre, 0, 0) & 0xffffff) != 0;
    XDestroyImage(centre);
    return lit;
  }

  void hideWindows() const {
    // Waits until the server has carried out the unmapping; otherwise the request could still sit
    // in Xlib's buffer.
    XUnmapSubwindows(display_.get(), root());
    XSync(display_.get(), False);
  }

 private:
  Drawable root() const { return XDefaultRootWindow(display_.get()); }

  engine::Handle<Display, XCloseDisplay> display_{XOpenDisplay(nullptr)};
};

struct Launch {
  [[noreturn]] void fail(std::string_view what) const {
    throw std::runtime_error(engine::concat("kobumi ", what, ":\n", process.output()));
  }

  // Counts all threads of the process since its start, so callers take the difference of two
  // readings. 2 s and 500,000,000 ns give 2500.
  double cpuMilliseconds() const {
    clockid_t clock{};
    timespec used{};
    if (::clock_getcpuclockid(process.id(), &clock) != 0 || ::clock_gettime(clock, &used) != 0) {
      fail("is gone");
    }
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
  }

  // The order matters: the folder must exist before the process is given its path and outlive it,
  // and the stopwatch must start before the process does.
  test::TempFolder data;
  Stopwatch sinceStart;
  test::Process process{{harness::builtPath("kobumi"), "--data-dir", data.path(), "--size",
                         engine::concat(kWidth, "x", kHeight)}};
};

}  // namespace

double timeLaunch() {
  constexpr double kPatience = 30'000;
  const Desktop desktop;
  // The last launch's window may outlive its process by a moment.
  desktop.hideWindows();
  const Launch launch;
  while (!desktop.showsPicture()) {
    if (launch.sinceStart.milliseconds() > kPatience) launch.fail("shows nothing");
    std::this_thread::sleep_for(1ms);
  }
  return launch.sinceStart.milliseconds();
}

double measureBackgroundCpu() {
  Launch launch;
  if (!launch.process.waitFor("Screen: SceneMenu\n")) launch.fail("did not reach its menu");
  std::this_thread::sleep_for(2s);
  Desktop().hideWindows();
  // Lets the work of being hidden die down before the first reading.
  std::this_thread::sleep_for(500ms);

  const Stopwatch hidden;
  const double before = launch.cpuMilliseconds();
  // Listens to it meanwhile, so that an app that has died does not pass for an idle one.
  launch.process.waitFor("Screen: ", 5s);
  if (launch.process.hasEnded()) launch.fail("ended in the background");
  // With 50 ms of CPU time over 5000 ms this gives 1. The real time passed is used, so a wait that
  // ends early does not distort it.
  return 100 * (launch.cpuMilliseconds() - before) / hidden.milliseconds();
}

double measureCpuOn(std::span<const Click> way) {
  constexpr auto kSpan = 8s;
  Launch launch;
  if (!launch.process.waitFor("Screen: SceneMenu\n")) launch.fail("did not reach its menu");
  // With no clicks the app stays on the main menu, and that is measured.
  for (const Click& click : way) {
    // A screen takes no input while it opens.
    std::this_thread::sleep_for(1s);
    test::Process(
        {"xdotool", "mousemove", engine::concat(click.x), engine::concat(click.y), "click", "1"})
        .finish();
    if (!launch.process.waitFor(engine::concat("Screen: ", click.opens, "\n"), 20s)) {
      launch.fail(engine::concat("did not open ", click.opens));
    }
  }
  // Keeps the cost of opening the screen out of the figure.
  std::this_thread::sleep_for(2s);

  const Stopwatch shown;
  const double before = launch.cpuMilliseconds();
  std::this_thread::sleep_for(kSpan);
  return 100 * (launch.cpuMilliseconds() - before) / shown.milliseconds();
}

}  // namespace kobumi::bench
