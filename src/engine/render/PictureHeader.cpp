#include "engine/render/PictureHeader.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/Log.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view kJpegStart{"\xff\xd8", 2};
constexpr std::array<std::string_view, 2> kGifStarts{"GIF87a", "GIF89a"};
constexpr std::string_view kBmpStart{"BM"};
constexpr std::string_view kRiffStart{"RIFF"};
constexpr std::string_view kWebpForm{"WEBP"};

// Unsigned, most significant byte first (PNG, JPEG) or last (GIF). Bytes past the end read as 0.
std::int64_t numberAt(std::string_view bytes, std::size_t offset, std::size_t length,
                      bool bigEndian = true) {
  std::int64_t number = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const std::size_t at = offset + (bigEndian ? i : length - 1 - i);
    number = number << 8 | (at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0);
  }
  return number;
}

std::optional<PictureHeader> sized(PictureKind kind, std::int64_t width, std::int64_t height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  // Anything larger is refused all the same, and so need not be told apart.
  constexpr std::int64_t kHuge = 1 << 30;
  return PictureHeader{kind, static_cast<int>(std::min(width, kHuge)),
                       static_cast<int>(std::min(height, kHuge))};
}

std::optional<PictureHeader> readPng(std::string_view bytes) {
  if (bytes.size() < kPngStart.size() + 8) return std::nullopt;
  return sized(PictureKind::Png, numberAt(bytes, 16, 4), numberAt(bytes, 20, 4));
}

// The size is in the first frame's header, after any number of other segments.
std::optional<PictureHeader> readJpeg(std::string_view bytes) {
  constexpr auto kStartOfScan = 0xda;
  constexpr auto kEndOfImage = 0xd9;
  std::size_t at = kJpegStart.size();
  while (at + 4 <= bytes.size()) {
    if (static_cast<unsigned char>(bytes[at]) != 0xff) return std::nullopt;
    const auto marker = static_cast<unsigned char>(bytes[at + 1]);
    if (marker == 0xff) {  // padding
      ++at;
      continue;
    }
    if (marker == kStartOfScan || marker == kEndOfImage) return std::nullopt;
    const bool standalone = marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7);
    if (standalone) {
      at += 2;
      continue;
    }
    // Start of frame, in all its codings: 0xc0 to 0xcf but for the tables 0xc4, 0xc8 and 0xcc.
    const bool startsFrame =
        marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (startsFrame) {
      if (at + 9 > bytes.size()) return std::nullopt;
      return sized(PictureKind::Jpeg, numberAt(bytes, at + 7, 2), numberAt(bytes, at + 5, 2));
    }
    const std::int64_t length = numberAt(bytes, at + 2, 2);
    if (length < 2) return std::nullopt;
    at += 2 + static_cast<std::size_t>(length);
  }
  return std::nullopt;
}

// The whole screen's size and that of the first frame, which may be larger.
std::optional<PictureHeader> readGif(std::string_view bytes) {
  constexpr std::size_t kScreenBytes = 13;
  constexpr auto kHasColourTable = 0x80;
  const auto byteAt = [&](std::size_t at) {
    return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0;
  };
  const auto tableBytes = [&](std::size_t flagsAt) {
    const unsigned flags = byteAt(flagsAt);
    return (flags & kHasColourTable) != 0 ? std::size_t{3} << ((flags & 7) + 1) : 0;
  };
  const std::int64_t screenWidth = numberAt(bytes, 6, 2, false);
  const std::int64_t screenHeight = numberAt(bytes, 8, 2, false);
  std::size_t at = kScreenBytes + tableBytes(10);
  while (at < bytes.size()) {
    switch (byteAt(at)) {
      case 0x2c:  // a frame
        if (at + 10 > bytes.size()) return std::nullopt;
        return sized(PictureKind::Gif, std::max(screenWidth, numberAt(bytes, at + 5, 2, false)),
                     std::max(screenHeight, numberAt(bytes, at + 7, 2, false)));
      case 0x21:  // an extension: its label, then blocks that each give their length first
        at += 2;
        while (at < bytes.size() && byteAt(at) != 0) at += 1 + byteAt(at);
        ++at;
        break;
      default:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

// The information header follows the file header; the oldest kind holds 16-bit sides, the others
// 32-bit ones, the height negative where the rows run from the top.
std::optional<PictureHeader> readBmp(std::string_view bytes) {
  constexpr std::size_t kInfoAt = 14;
  constexpr std::int64_t kOldestInfoBytes = 12;
  const std::int64_t infoBytes = numberAt(bytes, kInfoAt, 4, false);
  const std::size_t sideBytes = infoBytes == kOldestInfoBytes ? 2 : 4;
  if (bytes.size() < kInfoAt + 4 + 2 * sideBytes) return std::nullopt;
  const std::int64_t width = numberAt(bytes, kInfoAt + 4, sideBytes, false);
  std::int64_t height = numberAt(bytes, kInfoAt + 4 + sideBytes, sideBytes, false);
  if (sideBytes == 4 && height >= std::int64_t{1} << 31) height = (std::int64_t{1} << 32) - height;
  if (sideBytes == 4 && width >= std::int64_t{1} << 31) return std::nullopt;
  return sized(PictureKind::Bmp, width, height);
}

// The first chunk of the form tells the coding, and each coding keeps the size in its own way:
// lossy as two 14-bit sides after the key frame's start code, lossless as two 14-bit sides less one
// after its signature, and the extended form as the canvas's two 24-bit sides less one.
std::optional<PictureHeader> readWebp(std::string_view bytes) {
  constexpr std::size_t kChunkAt = 12;
  constexpr std::size_t kDataAt = 20;
  constexpr std::int64_t kFourteenBits = 0x3fff;
  const std::string_view chunk = bytes.substr(std::min(bytes.size(), kChunkAt), 4);
  if (chunk == "VP8 " && bytes.size() >= kDataAt + 10 &&
      bytes.substr(kDataAt + 3, 3) == std::string_view{"\x9d\x01\x2a", 3}) {
    return sized(PictureKind::Webp, numberAt(bytes, kDataAt + 6, 2, false) & kFourteenBits,
                 numberAt(bytes, kDataAt + 8, 2, false) & kFourteenBits);
  }
  constexpr auto kLosslessSignature = 0x2f;
  if (chunk == "VP8L" && bytes.size() >= kDataAt + 5 &&
      static_cast<unsigned char>(bytes[kDataAt]) == kLosslessSignature) {
    const std::int64_t sides = numberAt(bytes, kDataAt + 1, 4, false);
    return sized(PictureKind::Webp, (sides & kFourteenBits) + 1, (sides >> 14 & kFourteenBits) + 1);
  }
  if (chunk == "VP8X" && bytes.size() >= kDataAt + 10) {
    return sized(PictureKind::Webp, numberAt(bytes, kDataAt + 4, 3, false) + 1,
                 numberAt(bytes, kDataAt + 7, 3, false) + 1);
  }
  return std::nullopt;
}

}  // namespace

bool PictureHeader::fitsLimits() const {
  return std::max(width, height) <= Image::kMaxSide &&
         std::int64_t{width} * height <= Image::kMaxPixels;
}

std::optional<PictureHeader> readPictureHeader(std::string_view bytes) {
  if (bytes.starts_with(kPngStart)) return readPng(bytes);
  if (bytes.starts_with(kJpegStart)) return readJpeg(bytes);
  if (std::ranges::any_of(kGifStarts, [&](auto start) { return bytes.starts_with(start); })) {
    return readGif(bytes);
  }
  if (bytes.starts_with(kBmpStart)) return readBmp(bytes);
  if (bytes.starts_with(kRiffStart) &&
      bytes.substr(std::min(bytes.size(), std::size_t{8}), 4) == kWebpForm) {
    return readWebp(bytes);
  }
  return std::nullopt;
}

bool refusesPicture(std::string_view bytes, std::string_view name) {
  const std::optional<PictureHeader> header = readPictureHeader(bytes);
  if (!header || header->fitsLimits()) return false;
  log("Refusing the picture ", name, ", which declares ", header->width, " x ", header->height,
      " pixels");
  return true;
}

}  // namespace engine
