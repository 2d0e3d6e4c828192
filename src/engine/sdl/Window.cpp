#include "engine/sdl/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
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
  explicit Surface(const WindowOptions& options)
      : window(openWindow(options)), renderer(openRenderer(window.get())) {}

  void draw(Size size) {
    const Rect port = view().viewport(size);
    director().draw(list, port.size());
    textures.prepare(list.batches());

    const SDL_Rect pixels{static_cast<int>(port.x), static_cast<int>(port.y),
                          static_cast<int>(port.width), static_cast<int>(port.height)};
    SDL_RenderClear(renderer.get());
    SDL_RenderSetViewport(renderer.get(), &pixels);
    for (const DrawList::Batch& batch : list.batches()) draw(batch);
    SDL_RenderSetViewport(renderer.get(), nullptr);
  }

  void draw(const DrawList::Batch& batch) {
    SDL_Texture* texture = nullptr;
    if (batch.texture != nullptr) {
      texture = textures.find(batch);
      if (texture == nullptr) return;
      setScaleMode(texture, batch.unfiltered ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    for (auto quad = static_cast<int>(triangles.size() / 6); quad < batch.quads; ++quad) {
      for (const int corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(4 * quad + corner);
    }
    const DrawList::Vertex& first = list.vertices()[std::size_t{4} * batch.firstQuad];
    constexpr int kStride = sizeof(DrawList::Vertex);
    SDL_RenderGeometryRaw(renderer.get(), texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x,
                          kStride, 4 * batch.quads, triangles.data(), 6 * batch.quads, sizeof(int));
  }

  void setScaleMode(SDL_Texture* texture, SDL_ScaleMode wanted) const {
    SDL_ScaleMode mode{};
    SDL_GetTextureScaleMode(texture, &mode);
    if (mode == wanted) return;
    // The change takes effect at once, also for what is still waiting to be drawn.
    SDL_RenderFlush(renderer.get());
    SDL_SetTextureScaleMode(texture, wanted);
  }

  SdlSubsystem video{SDL_INIT_VIDEO};
  Handle<SDL_Window, SDL_DestroyWindow> window;
  Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;
  TextureStore textures{renderer.get(), premultipliedBlend()};
  DrawList list;
  std::vector<int> triangles;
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

void Window::present() {
  surface_->draw(size());
  SDL_RenderPresent(surface_->renderer.get());
}

Image Window::capture() {
  const Size pixels = size();
  surface_->draw(pixels);
  Image image(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
  SDL_RenderReadPixels(surface_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.data(),
                       image.width() * int{sizeof(Pixel)});
  return image;
}

}  // namespace engine
