/*
 * Turns picture files into shared textures that fetch their pixels on demand. readPicture is the
 * usual way to a file's pixels: it checks the declared size, tries the plain PNG decoder, then
 * falls back on the general one. The cache uses it both to measure a file and as the texture's
 * source, so such a texture keeps a path rather than pixels, and each fetch reads the file again.
 */
#include "engine/render/Texture.h"

#include <array>
#include <atomic>
#include <fstream>

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/render/PictureHeader.h"
#include "engine/render/PlainPng.h"

namespace engine {
namespace {

// Takes the height from the picture, not from the band's own rows, so that any single band gives
// the full size.
Size sizeOf(const Band& band) {
  return {static_cast<float>(band.pixels->width()), static_cast<float>(band.pictureHeight)};
}

bool handOver(const std::optional<Image>& image, const BandSink& sink) {
  if (!image || image->empty()) return false;
  sink(Band::whole(*image));
  return true;
}

bool readPicture(const std::string& path, const BandSink& sink) {
  const std::string bytes = files().read(path).value_or("");
  if (refusesPicture(bytes, path)) return false;
  // The plain decoder may fail after handing over some bands. The fallback then delivers the whole
  // picture from the top, so a sink must accept a restart.
  if (decodePlainPng(bytes, sink) || handOver(Image::decode(bytes), sink)) return true;
  textures().reportUnreadable(path);
  return false;
}

std::optional<Size> measureByDecoding(const std::string& path) {
  Size size;
  const bool good = readPicture(path, [&size](const Band& band) { size = sizeOf(band); });
  return good ? std::optional(size) : std::nullopt;
}

std::optional<Size> measurePlainHeader(const std::string& path) {
  std::array<char, kPngHeaderBytes> header{};
  // The array starts as zeros, so a missing file does not match the PNG signature and measures as
  // nothing.
  std::ifstream(files().fullPath(path), std::ios::binary).read(header.data(), header.size());
  return measurePlainPng({header.data(), header.size()});
}

}  // namespace

Texture::Texture(Size pixelSize, Source source, int levels)
    : Texture(
          pixelSize,
          [source = std::move(source)](const BandSink& sink) { return handOver(source(), sink); },
          levels) {}

Texture::Texture(Size pixelSize, BandSource source, int levels, BandSource onAnyThread)
    : pixelSize_(pixelSize),
      source_(std::move(source)),
      levels_(levels),
      onAnyThread_(std::move(onAnyThread)) {
  static std::atomic<std::uint64_t> serials = 0;
  // Counting up before use makes the first serial 1, which leaves 0 free for drawing that belongs
  // to no texture or node.
  serial_ = ++serials;
}

std::shared_ptr<Texture> Texture::of(Image image) {
  const Size size = sizeOf(Band::whole(image));
  // The size is taken before the image moves into the source, which returns a copy each time so
  // that the pixels can be fetched again.
  return std::make_shared<Texture>(
      size, [image = std::move(image)] { return image; }, 1);
}

std::shared_ptr<Texture> TextureCache::load(const std::string& path) { return obtain(path, false); }

std::shared_ptr<Texture> TextureCache::loadLazily(const std::string& path) {
  return obtain(path, true);
}

void TextureCache::forget(const std::string& path) { textures_.erase(path); }

void TextureCache::reportUnreadable(const std::string& path) const {
  logOnce("Cannot read the picture ", path);
  if (onUnreadable_) onUnreadable_(path);
}

std::shared_ptr<Texture> TextureCache::obtain(const std::string& path, bool lazily) {
  if (const auto known = textures_.find(path); known != textures_.end()) return known->second;
  const std::optional<Size> plain = measurePlainHeader(path);
  // A lazy load trusts a plain PNG's header; other files are decoded even then, as nothing else
  // here measures them.
  const std::optional<Size> size = plain && lazily ? plain : measureByDecoding(path);
  // Failures are not cached, so the next call tries the file again.
  if (!size) return nullptr;
  // Our own decoder reads plain PNGs on any thread; the other one needs the rendering thread.
  Texture::BandSource onAnyThread;
  if (plain) {
    // Has neither the fallback nor the report of readPicture, as those belong to the rendering
    // thread.
    onAnyThread = [path](const BandSink& sink) {
      return decodePlainPng(files().read(path).value_or(""), sink);
    };
  }
  return textures_[path] = std::make_shared<Texture>(
             *size, [path](const BandSink& sink) { return readPicture(path, sink); },
             Texture::kLevels, std::move(onAnyThread));
}

}  // namespace engine
