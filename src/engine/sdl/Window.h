// A surface on which the director's scenes are drawn: a window on the desktop, or one that is never
// shown and needs no display.
#pragma once

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

struct WindowOptions {
  enum class Mode { Windowed, Fullscreen, Offscreen };

  Mode mode = Mode::Windowed;
  Size size;
  std::string title;
  GlContextAttributes attributes{8, 8, 8, 0, 0, 0};
  // Whether presenting waits for the display's next refresh.
  bool paced = false;
};

class Window {
 public:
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
  // Draws the current frame whole, and reads it without showing it.
  Image capture();
  // Reads what the surface holds, without drawing: on one that keeps its pixels, what was shown.
  Image pixels();

 private:
  struct Surface;
  std::unique_ptr<Surface> surface_;
};

}  // namespace engine
