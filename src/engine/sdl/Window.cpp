#include "engine/sdl/Window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/render/Damage.h"
#include "engine/render/DrawList.h"
#include "engine/render/Opacity.h"
#include "engine/scene/Changes.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/sdl/Presentation.h"
#include "engine/sdl/SdlSubsystem.h"
#include "engine/sdl/TextureStore.h"

namespace engine {
namespace {

using Mode = WindowOptions::Mode;

[[noreturn]] void fail(std::string_view reason) {
  throw std::runtime_error(concat("Cannot open a window: ", reason));
}

SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Settles which kind of display to open before SDL looks for one, as each display library that
// fails to find its own may print complaints.
void chooseDisplay() {
  const auto isSet = [](const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
  };
  if (SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr || isSet("WAYLAND_DISPLAY")) return;
  if (!isSet("DISPLAY")) fail("there is no display");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
}

SDL_Window* openWindow(const WindowOptions& options) {
  const char* driver = SDL_GetCurrentVideoDriver();
  // Without a display SDL falls back to drawing off screen, where nobody could play.
  const bool fellBack =
      driver != nullptr && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr &&
      (driver == std::string_view("offscreen") || driver == std::string_view("dummy"));
  if (driver == nullptr || fellBack) fail("there is no display");

  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, options.attributes.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, options.attributes.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, options.attributes.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, options.attributes.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, options.attributes.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, options.attributes.stencil);
  const bool full = options.mode == Mode::Fullscreen;
  int width = static_cast<int>(options.size.width);
  int height = static_cast<int>(options.size.height);
  // Of the screen's size from the start, so that it fills the screen also where no window manager
  // would stretch it.
  if (SDL_DisplayMode screen{}; full && SDL_GetDesktopDisplayMode(0, &screen) == 0) {
    width = screen.w;
    height = screen.h;
  }
  SDL_Window* window = SDL_CreateWindow(
      options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
      SDL_WINDOW_OPENGL | (full ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE));
  if (window == nullptr) fail(SDL_GetError());
  return window;
}

SDL_Renderer* openRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer == nullptr) fail(SDL_GetError());
  SDL_SetRenderDrawBlendMode(renderer, premultipliedBlend());
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, kOpaque);
  return renderer;
}

}  // namespace

struct Window::Surface {
  // The damage of the frames before the last, for a back buffer that is older than that.
  static constexpr std::size_t kFramesKept = 4;

  Surface(const WindowOptions& options)
      : window(openWindow(options)),
        renderer(openRenderer(window.get())),
        presentation(options.presentation ? options.presentation(renderer.get())
                                          : Presentation::of(window.get(), options.presenting,
                                                             options.mode == Mode::Offscreen)) {}

  // Fills the list with the frame for a window of `size` pixels, and uploads its textures.
  void build(Size size) {
    port = view().viewport(size);
    director().draw(list, port.size());
    textures.prepare(list.batches(), list.held());
    ++counts.built;
  }

  void beginFrame(Size size) const {
    presentation->beginFrame(renderer.get(), static_cast<int>(size.width),
                             static_cast<int>(size.height));
  }

  void drawWhole() {
    SDL_RenderClear(renderer.get());
    SDL_RenderSetViewport(renderer.get(), &portPixels());
    for (const DrawList::Batch& batch : list.batches()) draw(batch, wholeBatch(batch));
    SDL_RenderSetViewport(renderer.get(), nullptr);
  }

  // Each rectangle is drawn on its own, with only the quads that meet it and are not hidden there.
  void drawParts(const Region& region) {
    SDL_RenderSetViewport(renderer.get(), &portPixels());
    for (const PixelRect& part : region.rects()) {
      const SDL_Rect clip{part.x, part.y, part.width, part.height};
      SDL_RenderSetClipRect(renderer.get(), &clip);
      const std::optional<int> hider = hidingQuad(part);
      // Clearing would ignore the clip.
      if (!hider) SDL_RenderFillRect(renderer.get(), &clip);
      for (const DrawList::Batch& batch : list.batches()) {
        draw(batch, batchWithin(batch, part, hider.value_or(0)));
      }
    }
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_RenderSetViewport(renderer.get(), nullptr);
  }

  bool presentChanges(Size size) {
    const bool resized = size != shownSize;
    const bool whole = std::exchange(wholeNeeded, false) || resized;
    if (!takeChanges() && !whole) return false;
    build(size);
    const Region& changed = damage.compare(list);
    if (changed.isEmpty() && !whole) return false;

    // The back buffer lacks what changed since the frame that it holds.
    Region lacking = changed;
    const int age = presentation->backBufferAge();
    const bool drawsWhole = whole || age <= 0 || static_cast<std::size_t>(age) > history.size() + 1;
    for (int frame = 0; !drawsWhole && frame < age - 1; ++frame) lacking.add(history[frame]);
    history.push_front(changed);
    if (history.size() > kFramesKept) history.pop_back();
    shownSize = size;

    beginFrame(size);
    if (drawsWhole) {
      drawWhole();
    } else {
      drawParts(lacking);
    }
    countShown(drawsWhole, lacking, age);
    SDL_RenderFlush(renderer.get());
    shownRects.clear();
    for (const PixelRect& part : lacking.rects()) {
      shownRects.push_back({static_cast<int>(port.x) + part.x, static_cast<int>(port.y) + part.y,
                            part.width, part.height});
    }
    presentation->present(renderer.get(), shownRects, drawsWhole);
    return true;
  }

  // Of a frame drawn whole, or drawn in `drawn` over a back buffer `age` frames old.
  void countShown(bool drawsWhole, const Region& drawn, int age) {
    if (drawsWhole || drawn.area() >= static_cast<long long>(port.width * port.height)) {
      ++counts.shownWhole;
      return;
    }
    ++counts.shownInPart;
    counts.oldestBackBuffer = std::max(counts.oldestBackBuffer, age);
  }

  void presentWhole(Size size) {
    build(size);
    beginFrame(size);
    drawWhole();
    SDL_RenderFlush(renderer.get());
    presentation->present(renderer.get(), {}, true);
    shownSize = size;
    forgetShown();
  }

  // After a frame that was drawn whole some other way.
  void forgetShown() {
    wholeNeeded = true;
    history.clear();
  }

  const SDL_Rect& portPixels() {
    pixels = {static_cast<int>(port.x), static_cast<int>(port.y), static_cast<int>(port.width),
              static_cast<int>(port.height)};
    return pixels;
  }

  std::span<const int> wholeBatch(const DrawList::Batch& batch) {
    for (auto quad = static_cast<int>(triangles.size() / 6); quad < batch.quads; ++quad) {
      for (const int corner : kCorners) triangles.push_back(4 * quad + corner);
    }
    return {triangles.data(), std::size_t{6} * batch.quads};
  }

  // The last quad of the frame that leaves nothing under it to be seen in `part`, if any.
  std::optional<int> hidingQuad(const PixelRect& part) const {
    const OpaqueTexels none;
    for (const DrawList::Batch& batch : std::ranges::reverse_view(list.batches())) {
      const OpaqueTexels& texels = batch.texture == nullptr ? none : textures.opaqueTexels(batch);
      for (int quad = batch.firstQuad + batch.quads - 1; quad >= batch.firstQuad; --quad) {
        if (!damage.quadBoxes()[quad].overlaps(part)) continue;
        if (hides(list.vertices().subspan(std::size_t{4} * quad, 4), batch, texels, part)) {
          return quad;
        }
      }
    }
    return std::nullopt;
  }

  // Of the quads from `firstShown` on, those that meet `part`.
  std::span<const int> batchWithin(const DrawList::Batch& batch, const PixelRect& part,
                                   int firstShown) {
    chosen.clear();
    for (int quad = std::max(0, firstShown - batch.firstQuad); quad < batch.quads; ++quad) {
      if (!damage.quadBoxes()[batch.firstQuad + quad].overlaps(part)) continue;
      for (const int corner : kCorners) chosen.push_back(4 * quad + corner);
    }
    return chosen;
  }

  void draw(const DrawList::Batch& batch, std::span<const int> indices) const {
    if (indices.empty()) return;
    SDL_Texture* texture = nullptr;
    if (batch.texture != nullptr) {
      texture = textures.find(batch);
      if (texture == nullptr) return;
      setScaleMode(texture, batch.unfiltered ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    const DrawList::Vertex& first = list.vertices()[std::size_t{4} * batch.firstQuad];
    constexpr int kStride = sizeof(DrawList::Vertex);
    SDL_RenderGeometryRaw(renderer.get(), texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x,
                          kStride, 4 * batch.quads, indices.data(),
                          static_cast<int>(indices.size()), sizeof(int));
  }

  void setScaleMode(SDL_Texture* texture, SDL_ScaleMode wanted) const {
    SDL_ScaleMode mode{};
    SDL_GetTextureScaleMode(texture, &mode);
    if (mode == wanted) return;
    // The change takes effect at once, also for what is still waiting to be drawn.
    SDL_RenderFlush(renderer.get());
    SDL_SetTextureScaleMode(texture, wanted);
  }

  Image read(Size size) const {
    Image image(static_cast<int>(size.width), static_cast<int>(size.height));
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.data(),
                         image.width() * int{sizeof(Pixel)});
    return image;
  }

  static constexpr std::array kCorners{0, 1, 2, 0, 2, 3};

  SdlSubsystem video{SDL_INIT_VIDEO};
  Handle<SDL_Window, SDL_DestroyWindow> window;
  Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;
  std::unique_ptr<Presentation> presentation;
  TextureStore textures{renderer.get(), premultipliedBlend()};
  DrawList list;
  Rect port;
  SDL_Rect pixels{};
  std::vector<int> triangles;
  std::vector<int> chosen;
  Damage damage;
  std::deque<Region> history;
  std::vector<SDL_Rect> shownRects;
  Size shownSize;
  bool wholeNeeded = true;
  Counts counts;
};

Window::Window(const WindowOptions& options) {
  if (options.mode == Mode::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody polls for the quit event that SDL would make of a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    chooseDisplay();
  }
  surface_ = std::make_unique<Surface>(options);
  if (options.paced) SDL_RenderSetVSync(surface_->renderer.get(), SDL_TRUE);
}

Window::~Window() = default;

Size Window::size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(surface_->window.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::present() { surface_->presentWhole(size()); }

bool Window::presentChanges() { return surface_->presentChanges(size()); }

void Window::redrawWhole() { surface_->wholeNeeded = true; }

void Window::handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    // What the window showed may be gone, or it has another size.
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return redrawWhole();
    default:
      return;
  }
}

Image Window::capture() {
  const Size pixels = size();
  surface_->build(pixels);
  // Where the window has just grown, so that the frame is drawn at its new size.
  surface_->beginFrame(pixels);
  surface_->drawWhole();
  surface_->forgetShown();
  return surface_->read(pixels);
}

Image Window::pixels() {
  if (std::optional<Image> shown = surface_->presentation->shown()) return *std::move(shown);
  return surface_->read(size());
}

const Window::Counts& Window::counts() const { return surface_->counts; }

}  // namespace engine
