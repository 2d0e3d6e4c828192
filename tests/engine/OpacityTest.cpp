#include "engine/render/Opacity.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr Pixel kSolid{10, 20, 30, 255};
constexpr Pixel kGlass{5, 10, 15, 128};

// 64 x 64 texels, opaque but for the column at x = 40.
Image pictureWithAPane() {
  Image picture(64, 64, kSolid);
  for (int y = 0; y < picture.height(); ++y) picture.at(40, y) = kGlass;
  return picture;
}

// 61 x 64 texels, opaque but for the last column, which lies in a block that the edge cuts short.
Image pictureWithAGlassEdge() {
  Image picture(61, 64, kSolid);
  for (int y = 0; y < picture.height(); ++y) picture.at(60, y) = kGlass;
  return picture;
}

OpaqueTexels opaqueTexelsOf(const Image& picture) {
  OpaqueTexels texels(picture.width(), picture.height());
  texels.add(Band::whole(picture));
  return texels;
}

// The four vertices of a quad that shows `uv` of the texture on `pixels`, turned by `degrees`
// about its centre.
std::array<DrawList::Vertex, 4> quadOf(Rect pixels, Rect uv, std::uint8_t alpha = 255,
                                       float degrees = 0) {
  const Corners places = pixels.corners();
  const Corners coordinates = uv.corners();
  const float turn = degrees * std::numbers::pi_v<float> / 180;
  const Vec2 centre = pixels.centre();
  std::array<DrawList::Vertex, 4> quad;
  for (std::size_t i = 0; i < quad.size(); ++i) {
    const Vec2 from = places[i] - centre;
    const Vec2 turned{from.x * std::cos(turn) - from.y * std::sin(turn),
                      from.x * std::sin(turn) + from.y * std::cos(turn)};
    quad[i] = {centre + turned, {255, 255, 255, alpha}, coordinates[i]};
  }
  return quad;
}

// As a region that its atlas keeps turned a quarter round is drawn: its corners move one place on
// while its texture coordinates stay, so that u runs along the quad's y and v along its x.
std::array<DrawList::Vertex, 4> withTextureTurned(std::array<DrawList::Vertex, 4> quad) {
  const std::array<Vec2, 4> places{quad[3].position, quad[0].position, quad[1].position,
                                   quad[2].position};
  for (std::size_t i = 0; i < quad.size(); ++i) quad[i].position = places[i];
  return quad;
}

TEST(OpaqueTexels, KnowsBlocksWhoseEveryTexelIsOpaqueFromBandsOfAnySize) {
  Image picture(20, 12, kSolid);
  picture.at(9, 5) = kGlass;
  OpaqueTexels texels(picture.width(), picture.height());
  Image upper(20, 7, kSolid);
  upper.at(9, 5) = kGlass;
  texels.add({&upper, 0, 12});
  const Image lower(20, 5, kSolid);
  texels.add({&lower, 7, 12});

  EXPECT_TRUE(texels.hold(0, 0, 8, 12));
  EXPECT_TRUE(texels.hold(16, 0, 20, 12));
  EXPECT_TRUE(texels.hold(8, 8, 16, 12));
  EXPECT_FALSE(texels.hold(8, 0, 16, 8));
  EXPECT_FALSE(texels.hold(15, 7, 17, 9));
  EXPECT_FALSE(texels.hold(0, 0, 21, 4)) << "past the right edge";
  EXPECT_FALSE(texels.hold(-1, 0, 4, 4)) << "past the left edge";
  EXPECT_FALSE(OpaqueTexels().hold(0, 0, 1, 1)) << "before any band came";
}

TEST(Hiding, OnlyAnUprightOpaqueQuadThatCoversThePartHidesWhatIsUnderIt) {
  const Image picture = pictureWithAPane();
  const std::shared_ptr<Texture> texture = Texture::of(picture);
  const OpaqueTexels texels = opaqueTexelsOf(picture);
  const Image edgedPicture = pictureWithAGlassEdge();
  const std::shared_ptr<Texture> edgedTexture = Texture::of(edgedPicture);
  const OpaqueTexels edgedTexels = opaqueTexelsOf(edgedPicture);
  // Texel for pixel, from (100, 100).
  const Rect onePixelATexel{100, 100, 64, 64};
  const Rect whole{0, 0, 1, 1};
  struct Case {
    const char* what;
    std::array<DrawList::Vertex, 4> quad;
    DrawList::Paint paint;
    PixelRect part;
    bool hides;
  };
  const DrawList::Paint full{texture.get(), 0, false};
  const DrawList::Paint half{texture.get(), 1, false};
  const DrawList::Paint plain{};
  const DrawList::Paint edged{edgedTexture.get(), 0, false};
  const auto upright = quadOf(onePixelATexel, whole);
  const auto squeezed = quadOf({100, 100, 32, 64}, whole);
  const auto halved = quadOf({100, 100, 32, 32}, whole);
  // Texel for pixel too: the glass edge lies at x = 160.
  const auto narrower = quadOf({100, 100, 61, 64}, whole);
  // clang-format off
  const Case cases[] = {
      {"opaque texels over the part",        upright, full, {102, 102, 30, 60}, true},
      {"the part crosses the bottom edge",   upright, full, {102, 102, 30, 63}, false},
      {"the part crosses the top edge",      upright, full, {102, 99, 30, 60}, false},
      {"the part crosses the left edge",     upright, full, {99, 102, 30, 60}, false},
      // Past x = 149 the part samples no texel of the pane's block.
      {"the part crosses the right edge",    upright, full, {150, 102, 15, 60}, false},
      {"the part stops at the right edge",   upright, full, {150, 102, 14, 60}, true},
      {"the quad is a little transparent",   quadOf(onePixelATexel, whole, 254), full,
                                                            {102, 102, 30, 60}, false},
      {"the quad is turned",                 quadOf(onePixelATexel, whole, 255, 10), full,
                                                            {120, 120, 10, 10}, false},
      {"the part takes in the pane",         upright, full, {130, 102, 20, 20}, false},
      // The pixel at x = 139 samples texels 39 and 40.
      {"filtering reaches the pane",         upright, full, {120, 102, 20, 20}, false},
      {"filtering stops a texel short of it", upright, full, {120, 102, 18, 20}, true},
      {"squeezed onto the pane",             squeezed, full, {102, 102, 18, 20}, false},
      {"squeezed, short of the pane",        squeezed, full, {102, 102, 16, 20}, true},
      {"the left half, stretched",           quadOf(onePixelATexel, {0, 0, 0.5f, 1}), full,
                                                            {102, 102, 60, 60}, true},
      {"at half size, reaching the pane",    halved, half,  {110, 102, 10, 14}, false},
      {"at half size, short of the pane",    halved, half,  {110, 102, 8, 14}, true},
      {"the part samples the glass edge",    narrower, edged, {150, 102, 11, 20}, false},
      {"short of the glass edge's block",    narrower, edged, {150, 102, 4, 20}, true},
      // The pane lies across the quad at y = 123, which the part takes in; read along x, the
      // texture would put it at x = 140, clear of the part.
      {"the texture is turned a quarter",    withTextureTurned(upright), full,
                                                            {102, 102, 30, 60}, false},
      {"a plain opaque colour",              upright, plain, {100, 100, 64, 64}, true},
      {"a plain colour, a little transparent", quadOf(onePixelATexel, whole, 254), plain,
                                                            {100, 100, 64, 64}, false},
  };
  // clang-format on
  const OpaqueTexels none;
  const auto texelsOf = [&](const DrawList::Paint& paint) -> const OpaqueTexels& {
    if (paint.texture == nullptr) return none;
    return paint.texture == edgedTexture.get() ? edgedTexels : texels;
  };
  for (const Case& test : cases) {
    EXPECT_EQ(hides(test.quad, test.paint, texelsOf(test.paint), test.part), test.hides)
        << test.what;
  }
}

}  // namespace
}  // namespace engine
