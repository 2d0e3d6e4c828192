// A surface on which the director's scenes are drawn: a window on the desktop, or one that is never
// shown and needs no display.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Geometry.h"
#include "engine/render/Image.h"

struct SDL_Renderer;
struct SDL_WindowEvent;

namespace engine {

class Presentation;

// How drawn frames reach a window's screen.
enum class Presenting {
  // The best way that the platform offers.
  Best,
  // Only the part that changed is copied from the back buffer, which keeps its pixels.
  CopiedInPart,
  // The parts that the back buffer lacks, as the platform tells by its age, are drawn, and it is
  // swapped.
  ByAge,
  // Every frame is drawn whole and swapped.
  Whole,
};

struct WindowOptions {
  enum class Mode { Windowed, Fullscreen, Offscreen };

  Mode mode = Mode::Windowed;
  Size size;
  std::string title;
  GlContextAttributes attributes{8, 8, 8, 0, 0, 0};
  // Whether presenting waits for the display's next refresh.
  bool paced = false;
  Presenting presenting = Presenting::Best;
  // Takes the platform's place in presenting, where it is set: a stand-in for platforms that this
  // one is not.
  std::function<std::unique_ptr<Presentation>(SDL_Renderer*)> presentation;
};

class Window {
 public:
  // What was done since the window opened.
  struct Counts {
    // Frames whose draw list was built, for whatever end.
    int built = 0;
    // Of the frames that presentChanges() showed, those drawn whole and those drawn in part.
    int shownWhole = 0;
    int shownInPart = 0;
    // Of the frames drawn in part, the age of the oldest back buffer that one was drawn into.
    int oldestBackBuffer = 0;
  };

  // Throws std::runtime_error, with a line for the user, when there can be no window.
  explicit Window(const WindowOptions& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // In pixels.
  Size size() const;

  // Draws the director's current frame whole, and shows it or hands it over.
  void present();
  // Draws only what changed since the frame that the back buffer holds, and shows only that where
  // the platform allows. False when nothing had changed, so that nothing was drawn or shown.
  bool presentChanges();
  // The next frame is drawn and shown whole, as when the window was exposed or came back.
  void redrawWhole();
  // What an event of the window means for drawing.
  void handle(const SDL_WindowEvent& event);
  // Draws the current frame whole, and reads it without showing it.
  Image capture();
  // Reads what the screen shows, without drawing, where that can be read: on a surface that keeps
  // its pixels, what was shown.
  Image pixels();
  const Counts& counts() const;

 private:
  struct Surface;
  std::unique_ptr<Surface> surface_;
};

}  // namespace engine
