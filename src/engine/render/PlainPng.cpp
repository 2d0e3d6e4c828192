#include "engine/render/PlainPng.h"

#include <zlib.h>

#include <algorithm>
#include <vector>

#include "engine/Handle.h"

namespace engine {
namespace {

constexpr std::string_view kStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
// After the width and the height: 8 bits, RGBA, and the first method of each kind.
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

// The data of the picture's chunks, up to the first damaged one.
std::vector<Bytef> compressedRows(std::string_view bytes) {
  std::vector<Bytef> rows;
  rows.reserve(bytes.size());
  for (bytes.remove_prefix(kSignatureBytes); bytes.size() >= kChunkFrameBytes;) {
    const std::size_t length = numberAt(bytes, 0);
    if (length > bytes.size() - kChunkFrameBytes) break;
    const auto* type = reinterpret_cast<const Bytef*>(bytes.data()) + 4;
    if (crc32_z(0, type, length + 4) != numberAt(bytes, length + 8)) break;
    if (bytes.substr(4, 4) == "IDAT") rows.insert(rows.end(), type + 4, type + 4 + length);
    bytes.remove_prefix(length + kChunkFrameBytes);
  }
  return rows;
}

// Fills the band from the stream, in which each row starts with the number of its filter.
bool readBand(z_stream& stream, Image& band, std::vector<Bytef>& rows) {
  const std::size_t rowBytes = 1 + sizeof(Pixel) * band.width();
  rows.resize(rowBytes * band.height());
  stream.next_out = rows.data();
  stream.avail_out = static_cast<uInt>(rows.size());
  inflate(&stream, Z_NO_FLUSH);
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
  const std::string_view header = bytes.substr(0, kPngHeaderBytes);
  if (header.size() < kPngHeaderBytes || !header.starts_with(kStart) ||
      !header.ends_with(kPlainFormat)) {
    return std::nullopt;
  }
  const Size size{static_cast<float>(numberAt(header, kStart.size())),
                  static_cast<float>(numberAt(header, kStart.size() + 4))};
  const auto [shorter, longer] = std::minmax(size.width, size.height);
  return shorter > 0 && longer <= Image::kMaxSide ? std::optional(size) : std::nullopt;
}

bool decodePlainPng(std::string_view bytes, const BandSink& sink) {
  const std::optional<Size> size = measurePlainPng(bytes);
  if (!size) return false;
  std::vector<Bytef> compressed = compressedRows(bytes);
  if (compressed.size() <= kZlibHeaderBytes) return false;

  // As a raw stream: the chunks have been checked, and zlib's own check would read every pixel.
  z_stream stream{.next_in = compressed.data() + kZlibHeaderBytes,
                  .avail_in = static_cast<uInt>(compressed.size() - kZlibHeaderBytes)};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
  const Handle<z_stream, inflateEnd> ending(&stream);

  const auto height = static_cast<int>(size->height);
  Image band(static_cast<int>(size->width), kBandRows);
  std::vector<Bytef> rows;
  for (int top = 0; top < height; top += kBandRows) {
    if (height - top < kBandRows) band = Image(band.width(), height - top);
    if (!readBand(stream, band, rows)) return false;
    sink({&band, top, height});
  }
  return true;
}

}  // namespace engine
