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
#include <iterator>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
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

struct Variable {
  const char* name;
  const char* value;
};

// Mesa's GL drawn through its software Vulkan tells a back buffer's age, which its plain software
// GL does not, and offers no copy of a part. Every buffer is then 1 frame old.
constexpr std::array kAgeTold{Variable{"MESA_LOADER_DRIVER_OVERRIDE", "zink"},
                              Variable{"LIBGL_ALWAYS_SOFTWARE", "1"}};
// With more buffers, of which the newest is shown, a buffer is 1 to 5 frames old, now and then
// more.
constexpr std::array kAgesVary{Variable{"MESA_LOADER_DRIVER_OVERRIDE", "zink"},
                               Variable{"LIBGL_ALWAYS_SOFTWARE", "1"},
                               Variable{"MESA_VK_WSI_PRESENT_MODE", "mailbox"},
                               Variable{"vk_x11_override_min_image_count", "4"}};

struct Way {
  const char* name;
  Presenting presenting;
  // What the window says at start of the way that it takes.
  const char* said;
  std::span<const Variable> driver;
  // How old a back buffer that a frame is drawn into in part gets, at least: where it is older than
  // 1, the drawing of the frames before the last must be redone in it.
  int oldest;
};

constexpr const char* kCopiedSaid =
    "Drawing: only what changed, and only that is copied to the window";
constexpr const char* kAgeSaid =
    "Drawing: only what changed, into a back buffer whose age the driver tells";
constexpr std::array kWays{
    Way{.name = "CopiedInPart",
        .presenting = Presenting::CopiedInPart,
        .said = kCopiedSaid,
        .oldest = 1},
    Way{.name = "ByAge",
        .presenting = Presenting::ByAge,
        .said = kAgeSaid,
        .driver = kAgeTold,
        .oldest = 1},
    Way{.name = "ByAgeInAMailbox",
        .presenting = Presenting::ByAge,
        .said = kAgeSaid,
        .driver = kAgesVary,
        .oldest = 2},
};

// Every window lies wholly on it, wherever it is placed and to whatever size it is changed, as only
// such pixels can be read.
constexpr const char* kScreen = "2560x1440";

// The lines of a log that tell how a window draws.
std::vector<std::string> drawingLines(const std::vector<std::string>& log) {
  std::vector<std::string> lines;
  std::ranges::copy_if(log, std::back_inserter(lines),
                       [](const std::string& line) { return line.starts_with("Drawing: "); });
  return lines;
}

class Windowed {
 public:
  Windowed(const Windowed&) = delete;
  Windowed& operator=(const Windowed&) = delete;

 protected:
  Windowed(const Way& way, const Shape& shape) {
    ::setenv("DISPLAY", server_.display().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    for (const auto& [name, value] : way.driver) ::setenv(name, value, 1);
    driver_ = way.driver;
    app.emplace(harness::Options{.dataDir = folder.path(), .frame = shape.launch});
    app->skipSplash();
    window.emplace(engine::WindowOptions{
        .size = shape.window, .title = "DrawnWindow", .presenting = way.presenting});
    EXPECT_THAT(drawingLines(app->recorder().takeLog()), testing::ElementsAre(way.said));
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
  ~Windowed() {
    ::unsetenv("SDL_VIDEODRIVER");
    for (const Variable& variable : driver_) ::unsetenv(variable.name);
  }

  // Opens the parents' area, and lets the shot's whole frame be shown: from then on nothing moves.
  Image stillScreen() {
    app->open("SceneForParents");
    app->wait(2);
    Image shot = window->capture();
    app->step();
    return shot;
  }

  // What the window shows now.
  Image shown() {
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

  // Of what the window shows, once the display has had the last frame, and `shot`. A driver may
  // hand a frame to the display a while after it was presented, the longer the busier the machine,
  // so this waits for the window to show the shot, a while at most.
  int differingFrom(const Image& shot) {
    constexpr auto kPatience = 5s;
    const auto end = std::chrono::steady_clock::now() + kPatience;
    int count = 0;
    do {
      std::this_thread::sleep_for(50ms);
      count = differing(shown(), shot);
    } while (count != 0 && std::chrono::steady_clock::now() < end);
    return count;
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
  std::span<const Variable> driver_;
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
  const Image shot = window->capture();
  EXPECT_EQ(differingFrom(shot), 0);
  // The shot has the next frame drawn whole. After that nothing changes, so nothing is drawn again,
  // and the screen stays as it was.
  app->step();
  const int built = window->counts().built;
  app->wait(1);
  EXPECT_EQ(window->counts().built, built);
  EXPECT_EQ(differingFrom(shot), 0);
}

TEST_P(DrawnWindow, TheMenuShowsWhatAShotShowsAfterTheCanarysFlight) {
  app->open("SceneMenu");
  app->wait(2);
  app->tap(harness::see("kenari").box.centre());
  app->wait(3);
  EXPECT_EQ(differingFrom(window->capture()), 0);
  EXPECT_GT(window->counts().shownInPart, 0);
  EXPECT_GE(window->counts().oldestBackBuffer, std::get<Way>(GetParam()).oldest);
}

TEST_P(DrawnWindow, AStillScreenIsShownAgainWhereTheWindowLostIt) {
  const Image shot = stillScreen();

  expose();
  app->wait(0.5);
  EXPECT_EQ(differingFrom(shot), 0) << "after an expose";

  SDL_HideWindow(sdlWindow);
  settle();
  app->wait(0.5);
  SDL_ShowWindow(sdlWindow);
  settle();
  app->wait(0.5);
  EXPECT_EQ(differingFrom(shot), 0) << "after an unmap and a map";

  const Size resized = std::get<Shape>(GetParam()).resized;
  SDL_SetWindowSize(sdlWindow, static_cast<int>(resized.width), static_cast<int>(resized.height));
  // A shot before any frame of the new size, and that frame before the window has had the event
  // of its new size, as where the display tells it late.
  const Image resizedShot = window->capture();
  window->presentChanges();
  EXPECT_EQ(differingFrom(resizedShot), 0) << "in the first frame after a resize";
  app->wait(0.5);
  EXPECT_EQ(differingFrom(resizedShot), 0) << "after a resize";
}

TEST(DrawnWindowLog, TellsHowTheWindowDrawsWhereTheWayAskedForIsNotOffered) {
  struct Case {
    Presenting presenting;
    const char* said;
  };
  constexpr std::array kCases{
      Case{Presenting::Best, kCopiedSaid},
      // Mesa's plain software GL tells no back buffer's age under this display.
      Case{Presenting::ByAge,
           "Drawing: every frame whole, as the window cannot present frames as asked"},
      Case{Presenting::Whole, "Drawing: every frame whole, as asked"},
  };
  const XServer server(kScreen);
  ::setenv("DISPLAY", server.display().c_str(), 1);
  ::setenv("SDL_VIDEODRIVER", "x11", 1);
  std::vector<std::string> log;
  redirectLog([&log](std::string_view line) { log.emplace_back(line); });
  for (const auto& [presenting, said] : kCases) {
    SCOPED_TRACE(said);
    log.clear();
    const engine::Window window(
        {.size = {320, 240}, .title = "DrawnWindow", .presenting = presenting});
    EXPECT_THAT(drawingLines(log), testing::ElementsAre(said));
  }
  redirectLog({});
  ::unsetenv("SDL_VIDEODRIVER");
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
