// Plays the app in a real window, where only what changed is drawn and shown, and holds what the
// display shows against what a shot of the same moment shows: in each way that X presents frames,
// in windows of the design's shape and of shapes that leave bars, and after what befalls a window.
#include <SDL.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/scene/Director.h"
#include "engine/sdl/Window.h"
#include "harness/App.h"
#include "harness/Sight.h"
#include "support/TempFolder.h"
#include "support/XServer.h"

// Last, as its names would clash with those of the others.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace kobumi::test {
namespace {

using namespace engine;
using namespace std::chrono_literals;

struct Shape {
  const char* name;
  // The frame that the app launches with, which settles its picture's shape, and the window's.
  Size launch;
  Size window;
  // Another size, to which the window is changed.
  Size resized;
};

constexpr std::array kShapes{
    Shape{"TheDesigns", {1366, 768}, {1366, 768}, {1024, 768}},
    // Wider than the design, so that the picture is shown all, with bars left and right.
    Shape{"TwoToOne", {1536, 768}, {1536, 768}, {1366, 768}},
    // A window of another shape than at launch keeps the launch shape, with bars above and below;
    // made wider than it was, it has bars left and right.
    Shape{"FourToThree", {1366, 768}, {1024, 768}, {1536, 768}},
};

struct Way {
  const char* name;
  Presenting presenting;
  // Whether X offers it here: where it does not, the window says so and swaps whole frames.
  bool offered;
};

constexpr std::array kWays{
    Way{"CopiedInPart", Presenting::CopiedInPart, true},
    // Mesa's library lists GLX_EXT_buffer_age, but its software driver under Xvfb does not offer it
    // for the screen, so that this way holds whole swaps. Where it is offered, the frames are drawn
    // in part.
    Way{"ByAge", Presenting::ByAge, false},
};

// Every window lies wholly on it, wherever it is placed and to whatever size it is changed, as only
// such pixels can be read.
constexpr const char* kScreen = "2560x1440";

class Windowed {
 public:
  Windowed(const Windowed&) = delete;
  Windowed& operator=(const Windowed&) = delete;

 protected:
  Windowed(const Way& way, const Shape& shape) {
    ::setenv("DISPLAY", server_.display().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    app.emplace(harness::Options{.dataDir = folder.path(), .frame = shape.launch});
    app->skipSplash();
    window.emplace(engine::WindowOptions{
        .size = shape.window, .title = "DrawnWindow", .presenting = way.presenting});
    const std::vector<std::string> log = app->recorder().takeLog();
    EXPECT_EQ(
        std::ranges::none_of(
            log, [](const std::string& line) { return line.find("cannot present") != line.npos; }),
        way.offered);
    // The renderer's context is the window's.
    sdlWindow = SDL_GL_GetCurrentWindow();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    SDL_GetWindowWMInfo(sdlWindow, &info);
    xWindow_ = info.info.x11.window;
    app->setStepper([this] {
      // As the desktop's loop does.
      for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_WINDOWEVENT) window->handle(event.window);
      }
      director().step();
      window->presentChanges();
    });
  }
  ~Windowed() { ::unsetenv("SDL_VIDEODRIVER"); }

  // Opens the parents' area, and lets the shot's whole frame be shown: from then on nothing moves.
  Image stillScreen() {
    app->open("SceneForParents");
    app->wait(2);
    Image shot = window->capture();
    app->step();
    return shot;
  }

  // What the window shows.
  Image shown() {
    // The display has had the last frame when it answers.
    std::this_thread::sleep_for(100ms);
    XSync(display_.get(), False);
    XWindowAttributes attributes;
    XGetWindowAttributes(display_.get(), xWindow_, &attributes);
    XImage* screen = XGetImage(display_.get(), xWindow_, 0, 0, attributes.width, attributes.height,
                               AllPlanes, ZPixmap);
    Image image(attributes.width, attributes.height);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const unsigned long pixel = XGetPixel(screen, x, y);
        image.at(x, y) = {static_cast<std::uint8_t>(pixel >> 16),
                          static_cast<std::uint8_t>(pixel >> 8), static_cast<std::uint8_t>(pixel),
                          kOpaque};
      }
    }
    XDestroyImage(screen);
    return image;
  }

  // The number of pixels in which what the window showed differs from a shot: all of them where
  // their sizes differ.
  static int differing(const Image& shown, const Image& shot) {
    if (shown.width() != shot.width() || shown.height() != shot.height()) {
      return shot.width() * shot.height();
    }
    int differing = 0;
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) {
        const Pixel& a = shown.at(x, y);
        const Pixel& b = shot.at(x, y);
        differing += a.r == b.r && a.g == b.g && a.b == b.b ? 0 : 1;
      }
    }
    return differing;
  }

  // Of what the window shows now and a shot of this moment.
  int differences() {
    const Image screen = shown();
    return differing(screen, window->capture());
  }

  // Maps a window of another colour over the window's, and takes it away again: the window's
  // pixels keep that colour until it draws them again.
  void expose() {
    Display* display = display_.get();
    const ::Window root = XDefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, xWindow_, &attributes);
    int x = 0;
    int y = 0;
    ::Window child = 0;
    XTranslateCoordinates(display, xWindow_, root, 0, 0, &x, &y, &child);
    XSetWindowAttributes cover{.background_pixel = 0xff00ff, .override_redirect = True};
    const ::Window over =
        XCreateWindow(display, root, x, y, attributes.width, attributes.height, 0, CopyFromParent,
                      InputOutput, nullptr, CWBackPixel | CWOverrideRedirect, &cover);
    XMapRaised(display, over);
    XSync(display, False);
    XDestroyWindow(display, over);
    settle();
  }

  // Until the window has had the events of what the display did.
  void settle() {
    XSync(display_.get(), False);
    std::this_thread::sleep_for(100ms);
  }

  // The display outlasts the window.
  XServer server_{kScreen};
  Handle<Display, XCloseDisplay> display_{XOpenDisplay(server_.display().c_str())};
  TempFolder folder;
  std::optional<harness::App> app;
  std::optional<engine::Window> window;
  SDL_Window* sdlWindow = nullptr;

 private:
  ::Window xWindow_ = 0;
};

// So that a failure names its case.
void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

using Case = std::tuple<Way, Shape>;

class DrawnWindow : public testing::TestWithParam<Case>, protected Windowed {
 protected:
  DrawnWindow() : Windowed(std::get<Way>(GetParam()), std::get<Shape>(GetParam())) {}
};

std::string nameOf(const testing::TestParamInfo<Case>& info) {
  return concat(std::get<Way>(info.param).name, "In", std::get<Shape>(info.param).name);
}

INSTANTIATE_TEST_SUITE_P(, DrawnWindow,
                         testing::Combine(testing::ValuesIn(kWays), testing::ValuesIn(kShapes)),
                         nameOf);

TEST_P(DrawnWindow, AStillScreenShowsWhatAShotShows) {
  app->open("SceneForParents");
  app->wait(2);
  const Image screen = shown();
  const Image shot = window->capture();
  EXPECT_EQ(differing(screen, shot), 0);
  // The shot has the next frame drawn whole. After that nothing changes, so nothing is drawn again,
  // and the screen stays as it was.
  app->step();
  const int built = window->counts().built;
  app->wait(1);
  EXPECT_EQ(window->counts().built, built);
  EXPECT_EQ(differing(shown(), shot), 0);
}

TEST_P(DrawnWindow, TheMenuShowsWhatAShotShowsAfterTheCanarysFlight) {
  app->open("SceneMenu");
  app->wait(2);
  app->tap(harness::see("kenari").box.centre());
  app->wait(3);
  EXPECT_EQ(differences(), 0);
  EXPECT_EQ(window->counts().shownInPart > 0, std::get<Way>(GetParam()).offered);
}

TEST_P(DrawnWindow, AStillScreenIsShownAgainWhereTheWindowLostIt) {
  const Image shot = stillScreen();

  expose();
  app->wait(0.5);
  EXPECT_EQ(differing(shown(), shot), 0) << "after an expose";

  SDL_HideWindow(sdlWindow);
  settle();
  app->wait(0.5);
  SDL_ShowWindow(sdlWindow);
  settle();
  app->wait(0.5);
  EXPECT_EQ(differing(shown(), shot), 0) << "after an unmap and a map";

  const Size resized = std::get<Shape>(GetParam()).resized;
  SDL_SetWindowSize(sdlWindow, static_cast<int>(resized.width), static_cast<int>(resized.height));
  // A shot before any frame of the new size, and that frame before the window has had the event
  // of its new size, as where the display tells it late.
  const Image resizedShot = window->capture();
  window->presentChanges();
  const Image first = shown();
  app->wait(0.5);
  const Image later = shown();
  EXPECT_EQ(differing(first, resizedShot), 0) << "in the first frame after a resize";
  EXPECT_EQ(differing(later, resizedShot), 0) << "after a resize";
}

class DrawnWindowEvent : public testing::Test, protected Windowed {
 protected:
  DrawnWindowEvent() : Windowed(kWays[0], kShapes[0]) {}
};

TEST_F(DrawnWindowEvent, OnlyOneThatMayCostTheWindowItsPictureHasAWholeFrameDrawn) {
  struct Case {
    const char* name;
    SDL_WindowEventID event;
    bool drawsWhole;
  };
  // A platform may tell of a show or a return without an expose.
  constexpr std::array kCases{
      Case{"an expose", SDL_WINDOWEVENT_EXPOSED, true},
      Case{"a show", SDL_WINDOWEVENT_SHOWN, true},
      Case{"a restore", SDL_WINDOWEVENT_RESTORED, true},
      Case{"a maximise", SDL_WINDOWEVENT_MAXIMIZED, true},
      Case{"a change of size", SDL_WINDOWEVENT_SIZE_CHANGED, true},
      Case{"a move", SDL_WINDOWEVENT_MOVED, false},
      Case{"the focus", SDL_WINDOWEVENT_FOCUS_GAINED, false},
      Case{"a hide", SDL_WINDOWEVENT_HIDDEN, false},
  };
  stillScreen();
  for (const auto& [name, event, drawsWhole] : kCases) {
    SCOPED_TRACE(name);
    const engine::Window::Counts before = window->counts();
    SDL_Event pushed{};
    pushed.window = {.type = SDL_WINDOWEVENT,
                     .windowID = SDL_GetWindowID(sdlWindow),
                     .event = static_cast<Uint8>(event)};
    SDL_PushEvent(&pushed);
    app->step();
    EXPECT_EQ(window->counts().built - before.built, drawsWhole ? 1 : 0);
    EXPECT_EQ(window->counts().shownWhole - before.shownWhole, drawsWhole ? 1 : 0);
  }
}

}  // namespace
}  // namespace kobumi::test
