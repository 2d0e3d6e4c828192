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

  // Draws the director's current frame, and shows it or hands it over.
  void present();
  Image capture();

 private:
  struct Surface;
  std::unique_ptr<Surface> surface_;
};

}  // namespace engine
