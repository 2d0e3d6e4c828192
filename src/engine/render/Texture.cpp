#include "engine/render/Texture.h"

#include <array>
#include <fstream>

#include "engine/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

Size sizeOf(const Image& image) {
  return {static_cast<float>(image.width()), static_cast<float>(image.height())};
}

std::optional<Image> readImage(const std::string& path) {
  std::optional<Image> image = Image::decode(files().read(path).value_or(""));
  if (!image) log("Cannot read the picture ", path);
  return image;
}

std::optional<Size> measureByDecoding(const std::string& path) {
  const std::optional<Image> image = readImage(path);
  return image ? std::optional(sizeOf(*image)) : std::nullopt;
}

std::optional<Size> measureByHeader(const std::string& path) {
  constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
  std::array<char, kPngStart.size() + 8> bytes{};
  std::ifstream(files().fullPath(path), std::ios::binary).read(bytes.data(), bytes.size());
  const std::string_view header(bytes.data(), bytes.size());

  const auto bigEndianAt = [header](std::size_t offset) {
    float number = 0;
    for (const unsigned char byte : header.substr(offset, 4)) {
      number = number * 256 + static_cast<float>(byte);
    }
    return number;
  };
  const Size size{bigEndianAt(kPngStart.size()), bigEndianAt(kPngStart.size() + 4)};
  const bool plausible = header.starts_with(kPngStart) && size.width > 0 && size.height > 0;
  return plausible ? size : measureByDecoding(path);
}

}  // namespace

Texture::Texture(Size pixelSize, Source source, int levels)
    : pixelSize_(pixelSize), source_(std::move(source)), levels_(levels) {}

std::shared_ptr<Texture> Texture::of(Image image) {
  const Size size = sizeOf(image);
  return std::make_shared<Texture>(
      size, [image = std::move(image)] { return image; }, 1);
}

std::shared_ptr<Texture> TextureCache::load(const std::string& path) {
  return obtain(path, measureByDecoding);
}

std::shared_ptr<Texture> TextureCache::loadLazily(const std::string& path) {
  return obtain(path, measureByHeader);
}

void TextureCache::forget(const std::string& path) { textures_.erase(path); }

std::shared_ptr<Texture> TextureCache::obtain(const std::string& path, Measure measure) {
  if (const auto known = textures_.find(path); known != textures_.end()) return known->second;
  const std::optional<Size> size = measure(path);
  if (!size) return nullptr;
  return textures_[path] = std::make_shared<Texture>(
             *size, [path] { return readImage(path); }, Texture::kLevels);
}

}  // namespace engine
