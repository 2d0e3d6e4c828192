// How a drawn frame reaches the screen, as far as the platform tells: whether the back buffer still
// holds an earlier frame, and how old that is, and whether a part of it can be shown alone. Where
// the platform tells nothing, every frame is drawn whole and swapped.
#pragma once

#include <SDL.h>

#include <span>

namespace engine {

class Presentation {
 public:
  // The renderer's context must be current.
  Presentation(SDL_Window* window, bool offscreen);

  // How many frames ago the back buffer's pixels were drawn: 1 for the last frame, 0 for unknown.
  int backBufferAge() const;
  // Shows the back buffer, or only the rectangles of it (in pixels from the window's top left)
  // where that can be done. The renderer's commands must have been flushed. False when the back
  // buffer's pixels are unknown afterwards, although backBufferAge() would not say so.
  bool present(SDL_Renderer* renderer, std::span<const SDL_Rect> rects, bool whole,
               bool resized) const;

 private:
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

  using Display = void;
  using QueryDrawable = void (*)(Display*, unsigned long, int, unsigned int*);
  using CopySubBuffer = void (*)(Display*, unsigned long, int, int, int, int);

  void findGlx(SDL_Window* window);

  Kind kind_ = Kind::Swapped;
  SDL_Window* window_;
  Display* display_ = nullptr;
  unsigned long drawable_ = 0;
  QueryDrawable queryDrawable_ = nullptr;
  CopySubBuffer copySubBuffer_ = nullptr;
};

}  // namespace engine
