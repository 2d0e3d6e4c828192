/*
 * Opens a window and a speaker, starts the engine and turns SDL events into calls to the director
 * until that has ended. Each round handles the waiting events, then posted work, and then either
 * advances and presents a step or, with nothing animating, blocks until an event comes. The
 * speaker and the outside are built before the engine that refers to them, so they outlive it.
 */
#include "engine/sdl/Desktop.h"

#include <SDL.h>

#include <chrono>
#include <thread>
#include <utility>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Outside.h"
#include "engine/Threads.h"
#include "engine/scene/Director.h"
#include "engine/scene/MessageBox.h"
#include "engine/scene/View.h"
#include "engine/sdl/Mixer.h"
#include "engine/sdl/Window.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

class DesktopOutside : public Outside {
 public:
  explicit DesktopOutside(std::string messageFont) : messageFont_(std::move(messageFont)) {}

  bool openUrl(const std::string& url) override {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    log("Cannot open the address ", url);
    return false;
  }

  void showMessage(const std::string& text, const std::string& title) override {
    log("Message: ", text);
    director().showOverlay(std::make_shared<MessageBox>(text, title, messageFont_));
  }

 private:
  std::string messageFont_;
};

class Loop {
 public:
  Loop(Application& application, Window& window) : application_(application), window_(window) {
    // Posted work alone would not end SDL_WaitEvent(), so an event goes with it. handle() ignores
    // that event; its only use is to wake the loop, and SDL lets any thread push one.
    wakeOnPost([] {
      SDL_Event nudge{.type = SDL_USEREVENT};
      SDL_PushEvent(&nudge);
    });
  }
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;
  ~Loop() { wakeOnPost({}); }

  void run() {
    Clock::time_point lastFrame = Clock::now();
    while (!director().hasEnded()) {
      for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
      servePosted();
      if (director().isAnimating()) {
        const Clock::time_point now = Clock::now();
        director().advance(Seconds(now - std::exchange(lastFrame, now)).count());
        // A step that changed nothing that shows draws nothing, and the loop rests until the next.
        window_.presentChanges();
        // Measured from the start of the step, so the work done since comes off the sleep. With a
        // kStep of 1/60 s the next step is due after 16.3 ms; if that has passed, there is no
        // sleep.
        std::this_thread::sleep_until(now + Seconds(Director::kStep * 0.98));
      } else if (!director().hasEnded()) {
        // Passing null leaves the event in the queue for the poll above. The check for the end
        // comes first because an event or posted work of this round may have ended the director,
        // and waiting would then delay the exit.
        restSoundDuring([] { SDL_WaitEvent(nullptr); });
        // Leaves the rest out of the animation: otherwise the first step after a minute's wait
        // would be a minute long.
        lastFrame = Clock::now();
      }
    }
  }

 private:
  static constexpr std::int64_t kMouse = -1;

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        return director().end();
      case SDL_WINDOWEVENT:
        return handle(event.window);
      case SDL_KEYDOWN:
        return handle(event.key);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        return handle(event.button);
      case SDL_MOUSEMOTION:
        // Sent with no button down as well, so the director also gets moves of a touch that has
        // not begun.
        return director().touchMoved(mouseAt(event.motion.x, event.motion.y));
      case SDL_FINGERDOWN:
        return director().touchBegan(touchOf(event.tfinger));
      case SDL_FINGERMOTION:
        return director().touchMoved(touchOf(event.tfinger));
      case SDL_FINGERUP:
        return director().touchEnded(touchOf(event.tfinger));
      default:
        return;
    }
  }

  void handle(const SDL_WindowEvent& event) {
    window_.handle(event);
    const bool gone =
        event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_HIDDEN;
    const bool back = event.event == SDL_WINDOWEVENT_RESTORED ||
                      event.event == SDL_WINDOWEVENT_SHOWN ||
                      event.event == SDL_WINDOWEVENT_MAXIMIZED;
    // Several events can tell of one change, such as hidden and then minimised; the flag lets only
    // the first through to the application.
    if (gone && !std::exchange(inBackground_, true)) application_.applicationDidEnterBackground();
    if (back && std::exchange(inBackground_, false)) application_.applicationWillEnterForeground();
  }

  static void handle(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // A key held down counts once.
    if (event.repeat == 0 && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) {
      director().keyPressed(Key::Back);
    }
  }

  void handle(const SDL_MouseButtonEvent& event) const {
    if (event.button != SDL_BUTTON_LEFT) return;
    if (event.state == SDL_PRESSED) {
      director().touchBegan(mouseAt(event.x, event.y));
    } else {
      director().touchEnded(mouseAt(event.x, event.y));
    }
  }

  Touch mouseAt(int x, int y) const {
    const Vec2 pixel{static_cast<float>(x), static_cast<float>(y)};
    return {kMouse, view().toPoints(pixel, window_.size())};
  }

  Touch touchOf(const SDL_TouchFingerEvent& finger) const {
    const Size size = window_.size();
    // SDL gives fingers as shares of the window: (0.5, 0.25) in 800 by 600 is the pixel (400,
    // 150).
    return {finger.fingerId, view().toPoints(Vec2{finger.x, finger.y} * size.corner(), size)};
  }

  Application& application_;
  Window& window_;
  bool inBackground_ = false;
};

}  // namespace

void runOnDesktop(Application& application, const DesktopOptions& options) {
  // A finger is a touch of its own, not a mouse as well.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a touch.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  using Mode = WindowOptions::Mode;
  Window window({.mode = options.fullscreen ? Mode::Fullscreen : Mode::Windowed,
                 .size = options.engine.frame,
                 .title = application.windowTitle(),
                 .attributes = application.glContextAttributes(),
                 .paced = true});
  const std::unique_ptr<Speaker> speaker = openSpeaker();
  DesktopOutside outside(application.messageFont());

  EngineOptions engineOptions = options.engine;
  // The window's size can differ from the one asked for, as in full screen, so the engine gets the
  // real one.
  engineOptions.frame = window.size();
  const Engine engine(engineOptions, *speaker, outside);
  // The Loop lives until run() returns, and then takes its wake hook back while the engine still
  // exists.
  if (application.applicationDidFinishLaunching()) Loop(application, window).run();
}

}  // namespace engine
