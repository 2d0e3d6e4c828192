// A stand-in for the platforms that this machine is not: a chain of back buffers, kept in memory,
// that behaves as a device's does. A buffer whose pixels are unknown is full of noise, so that a
// frame drawn in part over it shows.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/sdl/Presentation.h"

namespace kobumi::test {

class SwapChain : public engine::Presentation {
 public:
  struct Platform {
    std::string name;
    Kind kind = Kind::Swapped;
    int buffers = 2;
    // For a chain of buffers, whether it tells their age or says that it is unknown.
    bool tellsAge = false;

    // Whether the back buffer's pixels are known before a frame is drawn over them.
    bool knowsItsPixels() const { return kind == Kind::CopiedInPart || tellsAge; }
    friend void PrintTo(const Platform& platform, std::ostream* out) { *out << platform.name; }
  };

  // Ages 0 (unknown), 1, 2 and 3, a part copied, and whole swaps.
  static const std::vector<Platform>& platforms();
  // For WindowOptions::presentation.
  static std::function<std::unique_ptr<Presentation>(SDL_Renderer*)> of(Platform platform);

  explicit SwapChain(Platform platform) : platform_(std::move(platform)) {}
  SwapChain(const SwapChain&) = delete;
  SwapChain& operator=(const SwapChain&) = delete;
  ~SwapChain() override;

  Kind kind() const override { return platform_.kind; }
  void beginFrame(SDL_Renderer* renderer, int width, int height) override;
  int backBufferAge() const override;
  void present(SDL_Renderer* renderer, std::span<const SDL_Rect> rects, bool whole) override;
  std::optional<engine::Image> shown() const override { return screen_; }

 private:
  struct Buffer {
    engine::Image pixels;
    // The number of the frame that it holds; 0 for none.
    int frame = 0;
  };

  void resize(SDL_Renderer* renderer, int width, int height);
  Buffer& back() { return buffers_[next_]; }
  const Buffer& back() const { return buffers_[next_]; }

  Platform platform_;
  std::vector<Buffer> buffers_;
  std::size_t next_ = 0;
  int presented_ = 0;
  engine::Image screen_;
  engine::Image noise_;
  // Carries a buffer's pixels into the renderer's.
  SDL_Texture* upload_ = nullptr;
};

}  // namespace kobumi::test
