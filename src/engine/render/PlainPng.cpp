#include "engine/render/PlainPng.h"

// The stream reads the file where it lies, which it must not change.
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <span>
#include <vector>

#include "engine/Handle.h"
#include "engine/render/PictureHeader.h"

namespace engine {
namespace {

// After the signature, the header's length and type, the width and the height: 8 bits, RGBA, and
// the first method of each kind.
constexpr std::size_t kFormatOffset = 24;
constexpr std::string_view kPlainFormat{"\x08\x06\0\0\0", 5};
constexpr std::size_t kSignatureBytes = 8;
// A chunk is its length, its type, its data, and the checksum of type and data.
constexpr std::size_t kChunkFrameBytes = 12;
constexpr std::size_t kZlibHeaderBytes = 2;
constexpr int kBandRows = 32;

std::uint32_t numberAt(std::string_view bytes, std::size_t offset) {
  std::uint32_t number = 0;
  for (const unsigned char byte : bytes.substr(offset, 4)) number = number << 8 | byte;
  return number;
}

// The data of the picture's chunks, up to the first damaged one, where it lies in the file.
std::vector<std::string_view> compressedPieces(std::string_view bytes) {
  std::vector<std::string_view> pieces;
  for (bytes.remove_prefix(kSignatureBytes); bytes.size() >= kChunkFrameBytes;) {
    const std::size_t length = numberAt(bytes, 0);
    if (length > bytes.size() - kChunkFrameBytes) break;
    const auto* type = reinterpret_cast<const Bytef*>(bytes.data()) + 4;
    if (crc32_z(0, type, length + 4) != numberAt(bytes, length + 8)) break;
    if (bytes.substr(4, 4) == "IDAT") pieces.push_back(bytes.substr(8, length));
    bytes.remove_prefix(length + kChunkFrameBytes);
  }
  return pieces;
}

// Fills the band from the stream, in which each row starts with the number of its filter, and
// hands the stream the next piece whenever it has used up the last.
bool readBand(z_stream& stream, std::span<const std::string_view>& pieces, Image& band,
              std::vector<Bytef>& rows) {
  const std::size_t rowBytes = 1 + sizeof(Pixel) * band.width();
  rows.resize(rowBytes * band.height());
  stream.next_out = rows.data();
  stream.avail_out = static_cast<uInt>(rows.size());
  while (stream.avail_out != 0) {
    if (stream.avail_in == 0) {
      if (pieces.empty()) return false;
      stream.next_in = reinterpret_cast<const Bytef*>(pieces.front().data());
      stream.avail_in = static_cast<uInt>(pieces.front().size());
      pieces = pieces.subspan(1);
    }
    const int result = inflate(&stream, Z_NO_FLUSH);
    if (result != Z_OK && result != Z_BUF_ERROR) break;
  }
  if (stream.avail_out != 0) return false;

  for (int y = 0; y < band.height(); ++y) {
    const Bytef* row = &rows[rowBytes * y];
    if (row[0] != 0) return false;
    band.setRow(y, row + 1);
  }
  return true;
}

}  // namespace

std::optional<Size> measurePlainPng(std::string_view bytes) {
  const std::optional<PictureHeader> header = readPictureHeader(bytes);
  if (!header || header->kind != PictureKind::Png || !header->fitsLimits() ||
      bytes.substr(kFormatOffset, kPlainFormat.size()) != kPlainFormat) {
    return std::nullopt;
  }
  return Size{static_cast<float>(header->width), static_cast<float>(header->height)};
}

bool decodePlainPng(std::string_view bytes, const BandSink& sink) {
  const std::optional<Size> size = measurePlainPng(bytes);
  if (!size) return false;
  std::vector<std::string_view> pieces = compressedPieces(bytes);
  // As a raw stream: the chunks have been checked, and zlib's own check would read every pixel.
  for (std::size_t skip = kZlibHeaderBytes; std::string_view & piece : pieces) {
    const std::size_t skipped = std::min(skip, piece.size());
    piece.remove_prefix(skipped);
    skip -= skipped;
  }
  std::span<const std::string_view> unread = pieces;
  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
  const Handle<z_stream, inflateEnd> ending(&stream);

  const auto height = static_cast<int>(size->height);
  Image band(static_cast<int>(size->width), kBandRows);
  std::vector<Bytef> rows;
  for (int top = 0; top < height; top += kBandRows) {
    if (height - top < kBandRows) band = Image(band.width(), height - top);
    if (!readBand(stream, unread, band, rows)) return false;
    sink({&band, top, height});
  }
  return true;
}

}  // namespace engine
