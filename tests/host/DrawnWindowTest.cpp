// Plays the app in a real window, where only what changed is drawn and shown, and holds what the
// display shows against what a shot of the same moment shows.
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/Handle.h"
#include "engine/scene/Director.h"
#include "engine/sdl/Window.h"
#include "harness/App.h"
#include "harness/Sight.h"
#include "support/TempFolder.h"
#include "support/XServer.h"

// Last, as its names would clash with those of the others.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace kobumi::test {
namespace {

using namespace engine;
using namespace std::chrono_literals;

constexpr int kWidth = 1366;
constexpr int kHeight = 768;

class DrawnWindow : public testing::Test {
 protected:
  DrawnWindow() {
    ::setenv("DISPLAY", server_.display().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    app.emplace(harness::Options{.dataDir = folder.path(), .frame = {kWidth, kHeight}});
    app->skipSplash();
    window.emplace(engine::WindowOptions{.size = {kWidth, kHeight}, .title = "DrawnWindow"});
    app->setStepper([this] {
      director().step();
      window->presentChanges();
    });
  }

  ~DrawnWindow() override { ::unsetenv("SDL_VIDEODRIVER"); }

  // The number of pixels in which the screen differs from a shot.
  int differences() {
    // The display has had the last frame when it answers.
    std::this_thread::sleep_for(100ms);
    XSync(display_.get(), False);
    XImage* screen = XGetImage(display_.get(), XDefaultRootWindow(display_.get()), 0, 0, kWidth,
                               kHeight, AllPlanes, ZPixmap);
    const Image shot = window->capture();
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const unsigned long shown = XGetPixel(screen, x, y) & 0xffffff;
        const Pixel& drawn = shot.at(x, y);
        const unsigned long expected = (drawn.r << 16) | (drawn.g << 8) | drawn.b;
        differing += shown == expected ? 0 : 1;
      }
    }
    XDestroyImage(screen);
    return differing;
  }

  // The display outlasts the window.
  XServer server_{"1366x768"};
  Handle<Display, XCloseDisplay> display_{XOpenDisplay(server_.display().c_str())};
  TempFolder folder;
  std::optional<harness::App> app;
  std::optional<engine::Window> window;
};

TEST_F(DrawnWindow, AStillScreenShowsWhatAShotShows) {
  app->open("SceneForParents");
  app->wait(2);
  EXPECT_EQ(differences(), 0);
  // Nothing changes, so nothing is drawn again, and the screen stays as it was.
  app->wait(1);
  EXPECT_EQ(differences(), 0);
}

TEST_F(DrawnWindow, TheMenuShowsWhatAShotShowsAfterTheCanarysFlight) {
  app->open("SceneMenu");
  app->wait(2);
  app->tap(harness::see("kenari").box.centre());
  app->wait(3);
  EXPECT_EQ(differences(), 0);
}

}  // namespace
}  // namespace kobumi::test
