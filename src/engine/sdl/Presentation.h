// How a drawn frame reaches the screen, as far as the platform tells: whether the back buffer still
// holds an earlier frame, and how old that is, and whether a part of it can be shown alone. Where
// the platform tells nothing, every frame is drawn whole and swapped.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <span>

#include "engine/render/Image.h"
#include "engine/sdl/Window.h"

namespace engine {

class Presentation {
 public:
  enum class Kind {
    // Nothing is known of the back buffer after a swap.
    Swapped,
    // The platform tells the back buffer's age.
    Aged,
    // A part is copied to the screen, and the back buffer keeps its pixels.
    CopiedInPart,
    // There is one buffer, which keeps its pixels.
    Kept,
  };

  // How the platform's window presents, as `wanted` allows. The renderer's context must be current.
  static std::unique_ptr<Presentation> of(SDL_Window* window, Presenting wanted, bool offscreen);

  virtual ~Presentation() = default;

  // Which of the ways above it is.
  virtual Kind kind() const = 0;

  // Before a frame is drawn into the back buffer, of `width` x `height` pixels.
  virtual void beginFrame(SDL_Renderer* /*renderer*/, int /*width*/, int /*height*/) {}
  // How many frames ago the back buffer's pixels were drawn: 1 for the last frame, 0 for unknown.
  virtual int backBufferAge() const = 0;
  // Shows the back buffer, or only the rectangles of it (in pixels from the window's top left)
  // where that can be done. The renderer's commands must have been flushed.
  virtual void present(SDL_Renderer* renderer, std::span<const SDL_Rect> rects, bool whole) = 0;
  // What the screen shows, where that can be read apart from the back buffer.
  virtual std::optional<Image> shown() const { return std::nullopt; }
};

}  // namespace engine
