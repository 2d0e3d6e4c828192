#include "engine/sdl/Presentation.h"

#include <SDL_syswm.h>

#include <sstream>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr int kGlxScreen = 0x800C;
constexpr int kGlxBackBufferAge = 0x20F4;

bool lists(const char* extensions, std::string_view wanted) {
  std::istringstream names(extensions == nullptr ? "" : extensions);
  for (std::string name; names >> name;) {
    if (name == wanted) return true;
  }
  return false;
}

template <class Function>
Function lookUp(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

// Every frame drawn whole and swapped, or handed over where there is nothing to swap.
class Whole : public Presentation {
 public:
  explicit Whole(Kind kind) : kind_(kind) {}

  Kind kind() const override { return kind_; }
  int backBufferAge() const override { return kind_ == Kind::Kept ? 1 : 0; }
  void present(SDL_Renderer* renderer, std::span<const SDL_Rect> /*rects*/,
               bool /*whole*/) override {
    SDL_RenderPresent(renderer);
  }

 private:
  Kind kind_;
};

using Display = void;

// A window of X, through GLX.
class Glx : public Presentation {
 public:
  using QueryDrawable = void (*)(Display*, unsigned long, int, unsigned int*);
  using CopySubBuffer = void (*)(Display*, unsigned long, int, int, int, int);

  Glx(SDL_Window* window, Display* display, unsigned long drawable, QueryDrawable queryDrawable,
      CopySubBuffer copySubBuffer)
      : window_(window),
        display_(display),
        drawable_(drawable),
        queryDrawable_(queryDrawable),
        copySubBuffer_(copySubBuffer) {}

  void beginFrame(SDL_Renderer* /*renderer*/, int width, int height) override {
    // Only a swap makes the driver take the window's new size: until then it would draw into a
    // buffer of the old one, and refuse to copy more than that.
    if (copySubBuffer_ != nullptr && width_ > 0 && (width != width_ || height != height_)) {
      SDL_GL_SwapWindow(window_);
    }
    width_ = width;
    height_ = height;
  }

  Kind kind() const override { return copySubBuffer_ != nullptr ? Kind::CopiedInPart : Kind::Aged; }

  int backBufferAge() const override {
    if (copySubBuffer_ != nullptr) return 1;
    unsigned int age = 0;
    queryDrawable_(display_, drawable_, kGlxBackBufferAge, &age);
    return static_cast<int>(age);
  }

  void present(SDL_Renderer* renderer, std::span<const SDL_Rect> rects, bool whole) override {
    if (copySubBuffer_ == nullptr) {
      SDL_RenderPresent(renderer);
      return;
    }
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    if (whole) {
      copySubBuffer_(display_, drawable_, 0, 0, width, height);
      return;
    }
    // Counted from the lower left corner.
    for (const SDL_Rect& rect : rects) {
      copySubBuffer_(display_, drawable_, rect.x, height - rect.y - rect.h, rect.w, rect.h);
    }
  }

 private:
  SDL_Window* window_;
  Display* display_;
  unsigned long drawable_;
  QueryDrawable queryDrawable_;
  CopySubBuffer copySubBuffer_;
  int width_ = 0;
  int height_ = 0;
};

// What GLX offers the window, of what `wanted` allows; nothing where the window is not on X.
std::unique_ptr<Presentation> glxOf(SDL_Window* window, Presenting wanted) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return nullptr;
  }
  using GetCurrent = void* (*)();
  using QueryContext = int (*)(Display*, void*, int, int*);
  using QueryExtensions = const char* (*)(Display*, int);
  const auto currentContext = lookUp<GetCurrent>("glXGetCurrentContext");
  const auto queryContext = lookUp<QueryContext>("glXQueryContext");
  const auto queryExtensions = lookUp<QueryExtensions>("glXQueryExtensionsString");
  if (currentContext == nullptr || queryContext == nullptr || queryExtensions == nullptr) {
    return nullptr;
  }
  void* context = currentContext();
  if (context == nullptr) return nullptr;

  Display* display = info.info.x11.display;
  const unsigned long drawable = info.info.x11.window;
  int screen = 0;
  queryContext(display, context, kGlxScreen, &screen);
  const char* extensions = queryExtensions(display, screen);
  const bool anyWay = wanted == Presenting::Best;
  if ((anyWay || wanted == Presenting::CopiedInPart) &&
      lists(extensions, "GLX_MESA_copy_sub_buffer")) {
    if (const auto copy = lookUp<Glx::CopySubBuffer>("glXCopySubBufferMESA"); copy != nullptr) {
      return std::make_unique<Glx>(window, display, drawable, nullptr, copy);
    }
  }
  if ((anyWay || wanted == Presenting::ByAge) && lists(extensions, "GLX_EXT_buffer_age")) {
    if (const auto query = lookUp<Glx::QueryDrawable>("glXQueryDrawable"); query != nullptr) {
      return std::make_unique<Glx>(window, display, drawable, query, nullptr);
    }
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<Presentation> Presentation::of(SDL_Window* window, Presenting wanted,
                                               bool offscreen) {
  // The off-screen surface is a buffer of pixels, which swapping leaves as it is.
  if (offscreen) return std::make_unique<Whole>(Kind::Kept);
  std::unique_ptr<Presentation> chosen =
      wanted == Presenting::Whole ? nullptr : glxOf(window, wanted);
  // For whoever reads the log of a window that draws slowly, or shows stale pixels.
  if (chosen) {
    log("Drawing: ", chosen->kind() == Kind::Aged
                         ? "only what changed, into a back buffer whose age the driver tells"
                         : "only what changed, and only that is copied to the window");
    return chosen;
  }
  if (wanted == Presenting::Whole) {
    log("Drawing: every frame whole, as asked");
  } else if (wanted == Presenting::Best) {
    log("Drawing: every frame whole, as the driver tells nothing of the back buffer");
  } else {
    log("Drawing: every frame whole, as the window cannot present frames as asked");
  }
  return std::make_unique<Whole>(Kind::Swapped);
}

}  // namespace engine
