// Pictures and fonts, through SDL_image and SDL_ttf.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/PictureHeader.h"

namespace engine {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

// Takes the surface over. A failed load arrives here as null and gives nothing, and a side beyond
// kMaxSide is refused before the conversion and the copy take memory.
std::optional<Image> premultiplied(Surface surface) {
  if (!surface || std::max(surface->w, surface->h) > Image::kMaxSide) return std::nullopt;
  // RGBA32 is red, green, blue, alpha in memory order on any machine, so the rows can be read as
  // plain bytes.
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;
  }

  Image image(surface->w, surface->h);
  const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
  // Rows lie pitch bytes apart, which can be more than the width times 4.
  for (int y = 0; y < image.height(); ++y, bytes += surface->pitch) image.setRow(y, bytes);
  return image;
}

// Only the loader of the kind whose header was read, so that no other reading of the bytes can
// come first.
const char* loaderOf(PictureKind kind) {
  switch (kind) {
    case PictureKind::Png:
      return "PNG";
    case PictureKind::Jpeg:
      return "JPG";
    case PictureKind::Gif:
      return "GIF";
    case PictureKind::Bmp:
      return "BMP";
    case PictureKind::Webp:
      return "WEBP";
  }
  return "";
}

// Holds one count of TTF_Init() for its lifetime. SDL_ttf counts these calls, so fonts can come
// and go independently. The constructor does not throw when the file cannot be opened: ask
// isOpen() before measuring or rendering.
class TrueTypeFont : public Font {
 public:
  TrueTypeFont(const std::string& path, int pixelSize) {
    TTF_Init();
    font_.reset(TTF_OpenFont(path.c_str(), pixelSize));
    if (font_) TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT);
  }
  TrueTypeFont(const TrueTypeFont&) = delete;
  TrueTypeFont& operator=(const TrueTypeFont&) = delete;
  ~TrueTypeFont() override {
    // Closed by hand, because the member's own destructor would run after TTF_Quit().
    font_.reset();
    TTF_Quit();
  }

  bool isOpen() const { return font_ != nullptr; }
  int lineHeight() const override { return TTF_FontHeight(font_.get()); }
  int ascent() const override { return TTF_FontAscent(font_.get()); }

  int width(const std::string& line) const override {
    int pixels = 0;
    TTF_SizeUTF8(font_.get(), line.c_str(), &pixels, nullptr);
    return pixels;
  }

  Image render(const std::string& line) const override {
    Surface surface(TTF_RenderUTF8_Blended(font_.get(), line.c_str(), {255, 255, 255, 255}));
    // A line without width renders to null and ends as an empty Image. A surface of another format
    // takes the general way.
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
      return premultiplied(std::move(surface)).value_or(Image());
    }
    // The letters are white, so only their coverage is read; premultiplied, white is the
    // coverage in every channel.
    Image image(surface->w, surface->h);
    const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < image.height(); ++y, bytes += surface->pitch) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(bytes);
      Pixel* pixel = &image.at(0, y);
      for (int x = 0; x < image.width(); ++x) {
        // Alpha is the top byte of the 32-bit value, whatever the machine's byte order: 0x80FFFFFF
        // gives 128 in all four channels.
        const auto coverage = static_cast<std::uint8_t>(row[x] >> 24);
        pixel[x] = {coverage, coverage, coverage, coverage};
      }
    }
    return image;
  }

 private:
  Handle<TTF_Font, TTF_CloseFont> font_;
};

}  // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
  const std::optional<PictureHeader> header = readPictureHeader(bytes);
  // Stops a picture outside the limits before a decoder makes a surface for it.
  if (!header || !header->fitsLimits()) return std::nullopt;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // SDL_TRUE has the loader close the stream, on failure too. The stream only points at the bytes,
  // so they must last until this returns.
  return premultiplied(Surface(IMG_LoadTyped_RW(stream, SDL_TRUE, loaderOf(header->kind))));
}

bool Image::savePng(const std::string& path) const {
  // SDL wants writable memory, which a const method cannot give from pixels_. The surface borrows
  // this copy, so the copy is declared first and outlives it.
  std::vector<Pixel> pixels = pixels_;
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width_, height_, 32,
                                                           width_ * 4, SDL_PIXELFORMAT_RGBA32));
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

std::unique_ptr<Font> Font::open(const std::string& path, int pixelSize) {
  auto font = std::make_unique<TrueTypeFont>(files().fullPath(path), pixelSize);
  // A font that did not open is destroyed on return, which also gives back its TTF_Init().
  if (font->isOpen()) return font;
  logOnce("Cannot read the font ", path);
  return nullptr;
}

}  // namespace engine
