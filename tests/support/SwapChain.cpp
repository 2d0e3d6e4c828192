/*
 * Imitates in memory how a device's back buffers return after they have been shown. For each
 * frame, beginFrame fills the renderer with the current buffer's old pixels or with noise,
 * backBufferAge says how old those pixels are, and present reads the finished frame back and
 * updates the imitated screen. They share the index of the current buffer, which moves on only in
 * present, so the age has to be asked for before that.
 */
#include "support/SwapChain.h"

#include <random>

namespace kobumi::test {

using engine::Image;
using engine::Pixel;

const std::vector<SwapChain::Platform>& SwapChain::platforms() {
  static const std::vector<Platform> all{
      {.name = "an age that is unknown", .kind = Kind::Aged, .buffers = 3, .tellsAge = false},
      {.name = "age 1", .kind = Kind::Aged, .buffers = 1, .tellsAge = true},
      {.name = "age 2", .kind = Kind::Aged, .buffers = 2, .tellsAge = true},
      {.name = "age 3", .kind = Kind::Aged, .buffers = 3, .tellsAge = true},
      {.name = "a part copied", .kind = Kind::CopiedInPart, .buffers = 1},
      {.name = "whole swaps", .kind = Kind::Swapped, .buffers = 2},
  };
  return all;
}

std::function<std::unique_ptr<engine::Presentation>(SDL_Renderer*)> SwapChain::of(
    Platform platform) {
  return [platform = std::move(platform)](SDL_Renderer*) {
    return std::make_unique<SwapChain>(platform);
  };
}

SwapChain::~SwapChain() {
  if (upload_ != nullptr) SDL_DestroyTexture(upload_);
}

void SwapChain::resize(SDL_Renderer* renderer, int width, int height) {
  if (upload_ != nullptr) SDL_DestroyTexture(upload_);
  upload_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width,
                              height);
  SDL_SetTextureBlendMode(upload_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(upload_, SDL_ScaleModeNearest);
  // A resized chain holds nothing that is known.
  buffers_.assign(static_cast<std::size_t>(platform_.buffers), {});
  next_ = 0;
  noise_ = Image(width, height);
  // The fixed seed gives the same noise in every run, so a failure can be repeated.
  std::mt19937 dice(7);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto value = static_cast<std::uint8_t>(dice());
      noise_.at(x, y) = {value, static_cast<std::uint8_t>(255 - value), 255, 255};
    }
  }
  if (screen_.width() != width || screen_.height() != height) screen_ = noise_;
}

void SwapChain::beginFrame(SDL_Renderer* renderer, int width, int height) {
  if (upload_ == nullptr || noise_.width() != width || noise_.height() != height) {
    resize(renderer, width, height);
  }
  // A buffer not yet drawn since the last resize has frame 0 and an empty image, so noise is
  // uploaded in its place.
  const bool known = back().frame > 0 && platform_.knowsItsPixels();
  const Image& held = known ? back().pixels : noise_;
  SDL_UpdateTexture(upload_, nullptr, held.data(), width * int{sizeof(Pixel)});
  // A viewport or clip left over from the last frame would confine the copy to a part of the
  // target.
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderCopy(renderer, upload_, nullptr, nullptr);
}

int SwapChain::backBufferAge() const {
  if (buffers_.empty()) return 0;
  switch (platform_.kind) {
    case Kind::Aged:
      // With three buffers, frames 1 to 3 fill buffers 0 to 2; before frame 4 buffer 0 is back and
      // its age is 3 + 1 - 1 = 3.
      return platform_.tellsAge && back().frame > 0 ? presented_ + 1 - back().frame : 0;
    case Kind::CopiedInPart:
    case Kind::Kept:
      return 1;
    case Kind::Swapped:
      return 0;
  }
  return 0;
}

void SwapChain::present(SDL_Renderer* renderer, std::span<const SDL_Rect> rects, bool whole) {
  Buffer& drawn = back();
  drawn.pixels = Image(noise_.width(), noise_.height());
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, drawn.pixels.data(),
                       drawn.pixels.width() * int{sizeof(Pixel)});
  drawn.frame = ++presented_;
  if (platform_.kind != Kind::CopiedInPart) {
    screen_ = drawn.pixels;
    next_ = (next_ + 1) % buffers_.size();
    return;
  }
  // The index stays put here, so the next frame starts from this one's pixels. Only the given
  // rectangles reach the screen, and a change outside them stays unseen. They must lie within the
  // image, as nothing clips them.
  const SDL_Rect all{0, 0, screen_.width(), screen_.height()};
  for (const SDL_Rect& rect : whole ? std::span(&all, 1) : rects) {
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
      std::copy_n(&drawn.pixels.at(rect.x, y), rect.w, &screen_.at(rect.x, y));
    }
  }
}

}  // namespace kobumi::test
