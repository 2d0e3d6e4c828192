/*
 * Checks that a picture's size can be read from its leading bytes and that pictures over the size
 * limits are refused. Helpers build byte strings for PNG, JPEG, GIF, BMP and WebP, mostly headers
 * with little or no picture behind them, while two of them have SDL write a real BMP and a real
 * JPEG. The first test feeds these strings straight to readPictureHeader. The other two write them
 * as files and load them through textures(), then read the log to tell a quiet success from a
 * refusal.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "engine/Handle.h"
#include "engine/render/PictureHeader.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"
#include "support/TestServer.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The count is lowered before it is used as a shift, so the highest byte comes out first: 480 in 2
// bytes gives 1 and then 224.
std::string bigEndian(std::uint32_t number, int bytes) {
  std::string text;
  while (bytes-- > 0) text += static_cast<char>(number >> (8 * bytes));
  return text;
}

// Lowest byte first: 300 in 2 bytes gives 44 and then 1. The default of two suits the 16-bit sides
// of GIF, the old BMP header and lossy WebP.
std::string littleEndian(std::uint32_t number, int bytes = 2) {
  std::string text;
  for (int i = 0; i < bytes; ++i) text += static_cast<char>(number >> (8 * i));
  return text;
}

std::string pngDeclaring(std::uint32_t width, std::uint32_t height) {
  return kobumi::test::pictureDeclaring(width, height).body;
}

// The size comes after an application segment, the segments given and a padding byte, in a
// progressive frame.
std::string jpegDeclaring(std::uint16_t width, std::uint16_t height,
                          const std::string& segments = "") {
  // The s suffix is needed because the literals hold zero bytes, at which a plain C string would
  // end. Height goes before width here, unlike in the GIF, BMP and WebP builders.
  return "\xff\xd8\xff\xe0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0"s + segments +
         "\xff\xff\xc2\0\x11\x08"s + bigEndian(height, 2) + bigEndian(width, 2) +
         "\x03\x01\x11\0\x02\x11\0\x03\x11\0\xff\xd9"s;
}

// Segments whose markers lie among those of frames, each of which would declare another size if it
// were taken for one: Huffman tables, arithmetic coding's conditions, and the reserved 0xc8.
const std::string kHuffmanTables =
    "\xff\xc4\0\x1f\0\0\x01\x05\x01\x01\x01\x01\x01\x01\0\0\0\0\0\0\0"
    "\0\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b"s;
const std::string kArithmeticConditions = "\xff\xcc\0\x06\0\x10\x10\x05"s;
const std::string kReservedSegment = "\xff\xc8\0\x08\x08\0\x10\0\x10\x03"s;

// A screen of 1 x 1 with a colour table and an extension before its frame, which may be larger.
std::string gifWithFrame(std::uint16_t width, std::uint16_t height) {
  // The frame's sides start only at byte 32, so a reader has to step over the colour table and the
  // extension to reach them.
  return "GIF89a\x01\0\x01\0\x80\0\0\0\0\0\xff\xff\xff\x21\xf9\x04\x01\0\0\0\0\x2c\0\0\0\0"s +
         littleEndian(width) + littleEndian(height) + "\0\x02\x02\x44\x01\0\x3b"s;
}

// The newer information header, its height negative for rows that run from the top.
std::string bmpDeclaring(std::int32_t width, std::int32_t height) {
  // The cast keeps the two's complement bits of a negative side: -20 becomes the bytes EC FF FF
  // FF.
  const auto word = [](std::int32_t number) {
    return littleEndian(static_cast<std::uint32_t>(number), 4);
  };
  // 54 is 14 bytes of file header plus 40 of information header. It stands both for the file's
  // length and for where the pixels begin, so no pixels follow.
  return "BM"s + word(54) + word(0) + word(54) + word(40) + word(width) + word(height) +
         "\x01\0\x20\0"s + std::string(24, '\0');
}

// The oldest information header, of 12 bytes, whose sides take 16 bits each.
std::string oldBmpDeclaring(std::uint16_t width, std::uint16_t height) {
  // 26 is 14 bytes of file header plus the 12 of this information header.
  return "BM"s + littleEndian(26, 4) + littleEndian(0, 4) + littleEndian(26, 4) +
         littleEndian(12, 4) + littleEndian(width) + littleEndian(height) + "\x01\0\x18\0"s;
}

// Lossy, lossless and extended, each with the size where its coding keeps it.
std::string webpLossy(std::uint16_t width, std::uint16_t height) {
  return "RIFF\x1e\0\0\0WEBPVP8 \x12\0\0\0\x10\x02\0\x9d\x01\x2a"s + littleEndian(width) +
         littleEndian(height) + std::string(10, '\0');
}

std::string webpLossless(int width, int height) {
  // Each side is stored less one in 14 bits, the height above the width. For 16000 x 2 that is
  // 15999 + 16384 = 32383, so the second byte holds bits of both sides.
  const auto sides = static_cast<std::uint32_t>((width - 1) | (height - 1) << 14);
  std::string text = "RIFF\x1a\0\0\0WEBPVP8L\x0d\0\0\0\x2f"s;
  for (int i = 0; i < 4; ++i) text += static_cast<char>(sides >> (8 * i));
  return text + std::string(8, '\0');
}

std::string webpExtended(int width, int height) {
  std::string text = "RIFF\x16\0\0\0WEBPVP8X\x0a\0\0\0\0\0\0\0"s;
  // Each side is stored less one in 3 bytes, lowest first: 4097 becomes 4096, or the bytes 00 10
  // 00.
  for (const int side : {width - 1, height - 1}) {
    for (int i = 0; i < 3; ++i) text += static_cast<char>(side >> (8 * i));
  }
  return text;
}

std::string realBmp(int width, int height) {
  const Handle<SDL_Surface, SDL_FreeSurface> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
  const kobumi::test::TempFolder folder;
  const std::string path = folder.path() + "/real.bmp";
  // An ASSERT would not compile here, as it returns nothing from a function that has to return a
  // string.
  EXPECT_EQ(SDL_SaveBMP(surface.get(), path.c_str()), 0);
  return Files(folder.path(), folder.path()).read("real.bmp").value();
}

std::string realJpeg(int width, int height) {
  const Handle<SDL_Surface, SDL_FreeSurface> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
  const kobumi::test::TempFolder folder;
  const std::string path = folder.path() + "/real.jpg";
  // The quality of 90 loses some detail, which does not matter as the tests compare only sizes.
  EXPECT_EQ(IMG_SaveJPG(surface.get(), path.c_str(), 90), 0);
  return Files(folder.path(), folder.path()).read("real.jpg").value();
}

class PictureTest : public EngineTest {};

TEST_F(PictureTest, TheSizeIsReadFromTheHeaderOfEachKind) {
  struct Case {
    std::string bytes;
    std::optional<std::pair<int, int>> size;
  };
  const std::string png = pngDeclaring(300, 200);
  // The cut strings end just short of a full size: the PNG and the lossy WebP after the width, the
  // JPEG between the two bytes of its height, and the GIF inside the extension before its frame. A
  // side of zero counts as no size, and the 50 x 2 GIF has to report its frame, not its screen of
  // 1 x 1.
  for (const auto& [bytes, size] : std::vector<Case>{
           {png, {{300, 200}}},
           {jpegDeclaring(640, 480), {{640, 480}}},
           {realJpeg(6, 4), {{6, 4}}},
           {jpegDeclaring(640, 480, kHuffmanTables), {{640, 480}}},
           {jpegDeclaring(640, 480, kArithmeticConditions + kReservedSegment), {{640, 480}}},
           {gifWithFrame(1, 1), {{1, 1}}},
           {gifWithFrame(50, 2), {{50, 2}}},
           {png.substr(0, 20), std::nullopt},
           {jpegDeclaring(640, 480).substr(0, 27), std::nullopt},
           {gifWithFrame(1, 1).substr(0, 24), std::nullopt},
           {pngDeclaring(0, 5), std::nullopt},
           {bmpDeclaring(30, -20), {{30, 20}}},
           {realBmp(5, 3), {{5, 3}}},
           {oldBmpDeclaring(30, 20), {{30, 20}}},
           {webpLossy(640, 480), {{640, 480}}},
           {webpLossless(16000, 2), {{16000, 2}}},
           {webpExtended(4097, 1), {{4097, 1}}},
           {"BM\x36\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0"s, std::nullopt},
           {webpLossy(640, 480).substr(0, 28), std::nullopt},
           {"RIFF\x04\0\0\0WAVEfmt "s, std::nullopt},
           {"", std::nullopt},
       }) {
    const std::optional<PictureHeader> header = readPictureHeader(bytes);
    // Stops the test on a mismatch, since the comparison below reads *size, which must not be
    // empty. Only 12 bytes are printed, enough to tell the formats apart.
    ASSERT_EQ(header.has_value(), size.has_value()) << testing::PrintToString(bytes.substr(0, 12));
    if (header) {
      EXPECT_EQ(std::pair(header->width, header->height), *size);
    }
  }
}

TEST_F(PictureTest, APictureBeyondTheLimitsIsRefusedOnEveryPathWithOneLine) {
  // The wide picture breaks the limit on a side by one. The budget one keeps both sides within it,
  // at 4096 x 2049, and breaks only the limit on pixels. The BMP's height is negative, so it must
  // be judged by its magnitude or it would pass as small.
  const std::pair<std::string, std::string> kOversized[] = {
      {"huge.png", pngDeclaring(16000, 16000)},
      {"wide.png", pngDeclaring(Image::kMaxSide + 1, 1)},
      {"budget.png", pngDeclaring(Image::kMaxSide, Image::kMaxPixels / Image::kMaxSide + 1)},
      {"huge.jpg", jpegDeclaring(16000, 16000)},
      {"huge.gif", gifWithFrame(16000, 16000)},
      {"huge.bmp", bmpDeclaring(16000, -16000)},
      {"huge.webp", webpExtended(16000, 16000)},
  };
  for (const auto& [name, bytes] : kOversized) {
    ASSERT_TRUE(files().write(name, bytes));
    // A lazy load has to refuse at once too, with nothing drawn yet. One matcher in ElementsAre
    // fails on a missing line as well as on a second one.
    for (const bool lazily : {false, true}) {
      EXPECT_EQ(lazily ? textures().loadLazily(name) : textures().load(name), nullptr) << name;
      EXPECT_THAT(takeLog(), ElementsAre(HasSubstr(name + ", which declares"))) << name;
    }
    EXPECT_EQ(Image::decode(bytes), std::nullopt) << name;
  }
}

TEST_F(PictureTest, EveryPictureWithinTheLimitsIsDecoded) {
  // Exactly at both limits, so a check that refused equality would fail here.
  writePicture("largest.png", Image(Image::kMaxSide, Image::kMaxPixels / Image::kMaxSide));
  files().write("dot.gif", gifWithFrame(1, 1));
  files().write("photo.jpg", realJpeg(6, 4));
  files().write("plain.bmp", realBmp(5, 3));
  for (const auto& [name, size] : {std::pair{"largest.png", Size{4096, 2048}},
                                   {"dot.gif", Size{1, 1}},
                                   {"photo.jpg", Size{6, 4}},
                                   {"plain.bmp", Size{5, 3}}}) {
    const std::shared_ptr<Texture> texture = textures().load(name);
    ASSERT_NE(texture, nullptr) << name;
    EXPECT_EQ(texture->pixelSize(), size) << name;
  }
  EXPECT_THAT(takeLog(), IsEmpty());
}

}  // namespace
}  // namespace engine
