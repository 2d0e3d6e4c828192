#include "engine/sdl/Presentation.h"

#include <SDL_syswm.h>

#include <sstream>
#include <string>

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

}  // namespace

Presentation::Presentation(SDL_Window* window, bool offscreen) : window_(window) {
  // The off-screen surface is a buffer of pixels, which swapping leaves as it is.
  if (offscreen) {
    kind_ = Kind::Kept;
    return;
  }
  findGlx(window);
}

void Presentation::findGlx(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  using GetCurrent = void* (*)();
  using QueryContext = int (*)(Display*, void*, int, int*);
  using QueryExtensions = const char* (*)(Display*, int);
  const auto currentContext = lookUp<GetCurrent>("glXGetCurrentContext");
  const auto queryContext = lookUp<QueryContext>("glXQueryContext");
  const auto queryExtensions = lookUp<QueryExtensions>("glXQueryExtensionsString");
  if (currentContext == nullptr || queryContext == nullptr || queryExtensions == nullptr) return;
  void* context = currentContext();
  if (context == nullptr) return;

  display_ = info.info.x11.display;
  drawable_ = info.info.x11.window;
  int screen = 0;
  queryContext(display_, context, kGlxScreen, &screen);
  const char* extensions = queryExtensions(display_, screen);
  if (lists(extensions, "GLX_MESA_copy_sub_buffer")) {
    copySubBuffer_ = lookUp<CopySubBuffer>("glXCopySubBufferMESA");
    if (copySubBuffer_ != nullptr) kind_ = Kind::CopiedInPart;
  } else if (lists(extensions, "GLX_EXT_buffer_age")) {
    queryDrawable_ = lookUp<QueryDrawable>("glXQueryDrawable");
    if (queryDrawable_ != nullptr) kind_ = Kind::Aged;
  }
}

int Presentation::backBufferAge() const {
  switch (kind_) {
    case Kind::Swapped:
      return 0;
    case Kind::Aged: {
      unsigned int age = 0;
      queryDrawable_(display_, drawable_, kGlxBackBufferAge, &age);
      return static_cast<int>(age);
    }
    case Kind::CopiedInPart:
    case Kind::Kept:
      return 1;
  }
  return 0;
}

bool Presentation::present(SDL_Renderer* renderer, std::span<const SDL_Rect> rects, bool whole,
                           bool resized) const {
  if (kind_ != Kind::CopiedInPart) {
    SDL_RenderPresent(renderer);
    return true;
  }
  // Only a swap makes the driver take the window's new size, and copying more than its old one
  // would be refused.
  if (resized) {
    SDL_RenderPresent(renderer);
    return false;
  }
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  if (whole) {
    copySubBuffer_(display_, drawable_, 0, 0, width, height);
    return true;
  }
  // Counted from the lower left corner.
  for (const SDL_Rect& rect : rects) {
    copySubBuffer_(display_, drawable_, rect.x, height - rect.y - rect.h, rect.w, rect.h);
  }
  return true;
}

}  // namespace engine
