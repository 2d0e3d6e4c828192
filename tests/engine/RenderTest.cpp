/*
 * Follows what a scene shows from its nodes to the pixels. DrawListTest adds nodes, has the
 * director write them into a draw list and checks its batches and vertices. WindowTest inherits
 * those helpers, adds an offscreen window and reads colours back from captured frames, or counts
 * how often a texture's source is asked for its picture. ThreadsDecodingTest hands batches
 * straight to a TextureStore over a software renderer. Node positions count up from the bottom,
 * while vertices and captured rows count down from the top, so the checks convert between them.
 */
#include "engine/actions/Actions.h"
#include "engine/render/PlainPng.h"
#include "engine/render/Texture.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/View.h"
#include "engine/sdl/TextureStore.h"
#include "engine/sdl/Window.h"
#include "harness/App.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Size kFrame{1024, 768};
const std::string kBuiltSheet =
    kobumi::harness::builtPath("app-assets/splash/tpack/hd_SceneSplash.png");
const std::string kSmallSheet =
    kobumi::harness::builtPath("app-assets/splash/tpack/sd_SceneSplash.png");

// A 40 x 20 picture of which only the top left 20 x 10 was kept.
constexpr std::string_view kFrameList = R"(<plist><dict><key>frames</key><dict>
  <key>corner.png</key><dict>
    <key>frame</key><string>{{4,4},{20,10}}</string>
    <key>sourceColorRect</key><string>{{0,0},{20,10}}</string>
    <key>sourceSize</key><string>{40,20}</string>
  </dict></dict></dict></plist>)";

// The differences of the three channels are summed and may come to 8 at most, which forgives
// rounding in blends: 127, 0, 128 against 128, 0, 127 gives 2.
MATCHER_P(LooksLike, color, testing::PrintToString(color)) {
  return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 9;
}

class DrawListTest : public EngineTest {
 protected:
  DrawListTest() {
    writePicture("pack.png", Image(32, 32, {255, 255, 255, 255}));
    files().write("pack.plist", kFrameList);
  }

  // White, in the upper left quarter of a 40 x 20 box.
  Sprite& addCorner(Vec2 position, Rgb color = kWhite) {
    // Runs for each corner, so adding the same list again must leave its frames usable.
    frames().addFrames("pack.plist", "pack.png");
    Sprite& sprite = add<Sprite>(frames().find("corner.png"));
    sprite.setPosition(position);
    sprite.setColor(color);
    return sprite;
  }

  // The font and the size are overwritten, so a caller's style matters only for its other fields,
  // such as the box and the alignment.
  Label& addLabel(const std::string& text, TextStyle style = {}) {
    style.font = kobumi::harness::builtPath("app-assets/splash/fonts/glenbold.ttf");
    style.size = 40;
    Label& label = add<Label>(text, style);
    label.setPosition(kFrame.centre());
    return label;
  }

  // Returns the same list each time, so a reference into it holds only until the next draw. A
  // value needed for longer has to be copied, or its texture kept by a shared pointer.
  const DrawList& draw(Size viewport = kFrame) {
    director().draw(list_, viewport);
    return list_;
  }

 private:
  DrawList list_;
};

TEST_F(DrawListTest, QuadsAreBatchedAndWhatCannotBeSeenIsLeftOut) {
  // The 50 corners lie on one another and still count, as being covered is no reason to be left
  // out. Of the other three, one is hidden, one is transparent, and one spans x from -120 to -80,
  // beyond the left edge.
  for (int i = 0; i < 50; ++i) addCorner({100, 100});
  addCorner({100, 100}).setVisible(false);
  addCorner({100, 100}).setOpacity(0);
  addCorner({-100, 100});
  ASSERT_EQ(draw().batches().size(), 1);
  EXPECT_EQ(draw().batches()[0].quads, 50);
}

TEST_F(DrawListTest, ATrimmedFrameKeepsItsSizeAndAHalfScalePixelIsTwoPoints) {
  // The untrimmed 40 x 20 pixels become 80 x 40 points. Centred on (100, 100), the box starts at
  // (60, 80).
  view().setContentScale(0.5f);
  EXPECT_EQ(addCorner({100, 100}).boundingBox(), (Rect{60, 80, 80, 40}));
}

TEST_F(DrawListTest, ALabelIsRenderedAgainOnlyForNewTextOrAnotherWindowSize) {
  Label& label = addLabel("0000");
  // Holding the texture keeps its address from being reused, so the pointer comparison below
  // cannot match a new texture by chance.
  const auto first = draw().batches()[0].texture->shared_from_this();
  label.setText("0000");
  label.setColor(kRed);
  EXPECT_EQ(draw().batches()[0].texture, first.get());
  EXPECT_NEAR(draw(kFrame * 2).batches()[0].texture->pixelSize().width,
              2 * first->pixelSize().width, 6);
  // The draw below is back at the first window size, so the two widths can be compared: one digit
  // must take less than half the width of four.
  label.setText("0");
  EXPECT_LT(draw().batches()[0].texture->pixelSize().width, first->pixelSize().width / 2);
}

TEST_F(DrawListTest, ALabelWrapsAndAlignsInItsBox) {
  const Size oneLine = addLabel("satu").contentSize();
  // The measured label has to go, or vertex 1 below would be its corner and not one of the wrapped
  // label.
  scene->children().back()->removeFromParent();
  const Label& label = addLabel("satu satu", {.box = {120, 0}, .horizontal = HAlign::Right});
  EXPECT_EQ(label.contentSize(), (Size{120, 2 * oneLine.height}));
  // A box 120 wide, centred on x = 512, ends at 572, where the right-aligned text has to end too.
  EXPECT_NEAR(draw().vertices()[1].position.x, 512 + 60, 1);
}

TEST_F(DrawListTest, ParticlesStayWhereTheyWereEmitted) {
  Particles& particles = add<Particles>(ParticleSettings{.count = 10, .speed = {0, 0}});
  particles.setPosition({100, 100});
  wait(0.5);
  // Only the emitter moves. With no speed the particles stay around (100, 100), which is y = 668
  // counted from the top, and the tolerance of 30 leaves room for the extent of their quads.
  particles.setPosition({900, 700});
  ASSERT_FALSE(draw().vertices().empty());
  for (const auto& vertex : draw().vertices()) EXPECT_THAT(vertex.position, IsAt(100, 668, 30));
  wait(7);
  EXPECT_TRUE(draw().vertices().empty());
}

TEST_F(DrawListTest, AnEndlessEmitterKeepsEmittingButNeverHasMoreThanItsCount) {
  add<Particles>(ParticleSettings{
      .count = 10, .duration = ParticleSettings::kEndless, .life = {1, 0.5f}, .speed = {0, 0}});
  // Lets several lives pass first, so that the steps below see particles dying and being replaced
  // and not the first filling. A quad has 4 vertices.
  wait(5);
  for (int step = 0; step < 60; ++step) {
    director().step();
    const auto quads = draw().vertices().size() / 4;
    ASSERT_GE(quads, 5) << step;
    ASSERT_LE(quads, 10) << step;
  }
}

TEST_F(DrawListTest, AParticleColourIsClampedBeforeItFades) {
  constexpr Tint kBlackness{0, 0, 0, 1};
  constexpr Tint kBeyondWhite{3, 3, 3, 1};
  constexpr Tint kExact{0, 0, 0, 0};
  add<Particles>(ParticleSettings{.count = 1,
                                  .life = {2, 0},
                                  .speed = {0, 0},
                                  .startColor = {kBlackness, kExact},
                                  .endColor = {kBeyondWhite, kExact}})
      .setPosition(kFrame.centre());
  // About 0.9 s into a life of 2 s: less than half way to white, where the unclamped end would
  // have been passed long ago.
  wait(1);
  ASSERT_EQ(draw().vertices().size(), 4);
  // 0.9 s of 2 s is 0.45 of the way, about 115 of 255. Unclamped, 3 x 0.45 = 1.35 would already
  // show as full white. The tolerance of 10 levels allows about 0.08 s of difference in when the
  // particle was emitted.
  EXPECT_NEAR(draw().vertices()[0].color.r, 0.45 * 255, 10);
}

TEST_F(DrawListTest, ABadFileGivesOneLineThatNamesIt) {
  files().write("junk", "junk");
  files().write("short.plist",
                "<plist><dict><key>frames</key><dict><key>a</key><dict/></dict></dict></plist>");
  // Each name is tried as a picture, a frame list, a sheet's picture and a font. The labels stay
  // in the scene, so those of earlier names are drawn again in later rounds and must not log
  // again.
  for (const std::string name : {"junk", "gone", "short.plist"}) {
    const std::function<void()> loads[] = {
        [&] { EXPECT_EQ(SpriteFrame::fromFile(name), nullptr); },
        [&] { frames().addFrames(name, "pack.png"); },
        [&] { frames().addFrames("pack.plist", name); },
        [&] { add<Label>("text", TextStyle{.font = name}); },
    };
    for (const auto& load : loads) {
      // A line is written once a run, and each load here stands for a run of its own.
      forgetLinesLoggedOnce();
      load();
      // Drawing comes before the log is taken, so a line written only while drawing would be
      // counted as well.
      EXPECT_TRUE(draw().vertices().empty());
      EXPECT_THAT(takeLog(), ElementsAre(HasSubstr(name)));
    }
  }
}

// These need OpenGL, though no display.
class WindowTest : public DrawListTest {
 protected:
  // Takes scene coordinates, with y up from the bottom, while row 0 of a capture is at the top: y
  // = 5 is row 762. Each call captures a frame anew, so changes made to the scene between two
  // calls show.
  Rgb colorAt(int x, int y) {
    const Pixel pixel = window.capture().at(x, 767 - y);
    return {pixel.r, pixel.g, pixel.b};
  }

  Window window{{WindowOptions::Mode::Offscreen, kFrame}};
};

// An unturned corner at (100, 100) fills x 80 to 100 and y 100 to 110, so red wins at (90, 105) by
// its z order although blue was added later. Flipped, the filled part lies right of the centre.
// Turned by 90 degrees clockwise, it fills x 300 to 310 and y 100 to 120. The blue child has a z
// order of -1 and is drawn before its parent, which covers it at (390, 105) and leaves it visible
// at (410, 95).
TEST_F(WindowTest, SpritesAreDrawnInOrderTrimmedFlippedAndTurned) {
  addCorner({100, 100}, kRed).setZOrder(1);
  addCorner({100, 100}, kBlue);
  addCorner({200, 100}, kRed).setFlippedX(true);
  addCorner({300, 100}, kRed).setRotation(90);
  Sprite& parent = addCorner({400, 100}, kRed);
  parent.addChild(std::make_shared<ColorLayer>(kBlue), -1).setContentSize({40, 20});

  EXPECT_THAT(colorAt(90, 105), LooksLike(kRed));
  EXPECT_THAT(colorAt(110, 105), LooksLike(kBlack));
  EXPECT_THAT(colorAt(90, 95), LooksLike(kBlack));
  EXPECT_THAT(colorAt(210, 105), LooksLike(kRed));
  EXPECT_THAT(colorAt(305, 115), LooksLike(kRed));
  EXPECT_THAT(colorAt(390, 105), LooksLike(kRed));
  EXPECT_THAT(colorAt(410, 95), LooksLike(kBlue));
}

TEST_F(WindowTest, OpacityReachesChildrenOnlyByCascading) {
  add<ColorLayer>(kBlue);
  Node& parent = add();
  parent.setOpacity(128);
  parent.addChild(std::make_shared<ColorLayer>(kRed));
  // Without cascading the child stays opaque. With it, the child takes 128 / 255 of red over the
  // blue layer, which leaves 127 of blue.
  EXPECT_THAT(colorAt(5, 5), LooksLike(kRed));
  parent.setCascadeOpacity(true);
  EXPECT_THAT(colorAt(5, 5), LooksLike(Rgb{128, 0, 127}));
}

// The middle of a gradient 1000 wide is at x = 500. The line, 8 thick around y = 300, covers rows
// 296 to 303 and reaches a little past its end at x = 200. The bar's picture is 32 wide and starts
// at x = 500, so 25 percent fills 8 columns, 500 to 507.
TEST_F(WindowTest, GradientsLinesAndProgressBars) {
  add<GradientLayer>(Tint::of(kRed), Tint::of(kBlue)).setContentSize({1000, 10});
  add<DrawNode>().drawLine({{100, 300}, {200, 300}, 8, kRed});
  ProgressBar& bar = add<ProgressBar>(SpriteFrame::fromFile("pack.png"));
  bar.setPosition({516, 500});
  bar.setPercentage(25);

  EXPECT_THAT(colorAt(500, 5), LooksLike(Rgb{127, 0, 128}));
  for (const int y : {296, 303}) EXPECT_THAT(colorAt(150, y), LooksLike(kRed));
  for (const int y : {295, 304}) EXPECT_THAT(colorAt(150, y), LooksLike(kBlack));
  EXPECT_THAT(colorAt(202, 300), LooksLike(kRed));
  EXPECT_THAT(colorAt(507, 500), LooksLike(kWhite));
  EXPECT_THAT(colorAt(508, 500), LooksLike(kBlack));
}

TEST_F(WindowTest, AFadeGoesThroughBlack) {
  add<ColorLayer>(kRed);
  const auto next = std::make_shared<Scene>();
  next->addChild(std::make_shared<ColorLayer>(kBlue));
  director().replaceScene(next, Transition::fade(1));
  // The waits add up to 0.25, 0.5, 0.75 and 1 s of a fade of 1 s: half faded out, black, half
  // faded in and done.
  for (const Rgb expected : {Rgb{127, 0, 0}, kBlack, Rgb{0, 0, 127}, kBlue}) {
    wait(0.25);
    EXPECT_THAT(colorAt(5, 5), LooksLike(expected));
  }
}

// The small sheet is decoded on a reader's thread, the large one band by band on this one.
TEST_F(WindowTest, ASheetLooksTheSameByEitherDecoderOnEitherThreadAtEverySize) {
  Sprite& sprite = add<Sprite>();
  sprite.setPosition(kFrame.centre());
  // Copies the pixels, since the captured image ends with the lambda.
  const auto look = [&](const FramePtr& frame) {
    sprite.setFrame(frame);
    const Image image = window.capture();
    return std::vector(image.data(), &image.at(1023, 767));
  };
  for (const std::string& sheet : {kBuiltSheet, kSmallSheet}) {
    const std::string bytes = files().read(sheet).value();
    // Makes sure that the plain decoder accepts the sheet. Otherwise both sides of the comparison
    // might come from the same decoder and prove nothing.
    ASSERT_TRUE(decodePlainPng(bytes, [](const Band&) {}));
    const FramePtr banded = SpriteFrame::fromFile(sheet);
    ASSERT_TRUE(banded->texture->readsOnAnyThread());
    // The source refers to bytes, which is declared earlier in the same round and so outlives this
    // texture.
    const auto whole = std::make_shared<Texture>(
        banded->texels.size(), [&bytes] { return Image::decode(bytes); }, Texture::kLevels);
    for (const float scale : {0.2f, 0.4f, 1.0f}) {
      sprite.setScale(scale);
      EXPECT_TRUE(look(banded) == look(SpriteFrame::of("", whole, banded->texels)))
          << sheet << " " << scale;
      // Two blank frames would be equal as well, so the sheet must also differ from an empty
      // sprite.
      EXPECT_TRUE(look(banded) != look(nullptr)) << sheet << " " << scale;
    }
  }
}

TEST_F(WindowTest, ASheetThatIsDamagedPastItsHeaderIsLoggedOnceAndNotDrawn) {
  std::string flipped = files().read(kBuiltSheet).value();
  // One flipped bit in the middle leaves the header readable. The cut file ends at a third, before
  // that bit, so being cut short is its only damage.
  flipped[flipped.size() / 2] ^= 1;
  files().write("flipped.png", flipped);
  files().write("cut.png", flipped.substr(0, flipped.size() / 3));
  for (const std::string name : {"flipped.png", "cut.png"}) {
    Sprite& sprite = add<Sprite>(SpriteFrame::of("", textures().loadLazily(name), {0, 0, 99, 99}));
    // The frame is centred on the origin and even at 0.3 reaches about 15 points, so (5, 5) lies
    // inside it at both scales. The second draw must not log the failure again.
    for (const float scale : {0.3f, 1.0f}) {
      sprite.setScale(scale);
      EXPECT_THAT(colorAt(5, 5), LooksLike(kBlack));
    }
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr(name)));
  }
}

// The vector keeps the textures themselves alive, so a further fetch can only mean that the
// uploaded copy was dropped. After eight sheets the seventh is still there, while the first has
// gone and has to be fetched again.
TEST_F(WindowTest, UnusedTexturesAreKeptOnlyWithinTheBudget) {
  constexpr int kSide = 2048;
  int fetches = 0;
  Sprite& sprite = add<Sprite>();
  std::vector<FramePtr> sheets;
  for (int i = 0; i < 8; ++i) {
    const auto source = [&fetches] {
      ++fetches;
      return Image(kSide, kSide);
    };
    sheets.push_back(SpriteFrame::of("", std::make_shared<Texture>(Size{kSide, kSide}, source, 1),
                                     {0, 0, 8, 8}));
  }
  const auto show = [&](const FramePtr& sheet) {
    sprite.setFrame(sheet);
    window.present();
  };
  std::ranges::for_each(sheets, show);
  show(sheets[6]);
  EXPECT_EQ(fetches, 8);
  show(sheets[0]);
  EXPECT_EQ(fetches, 9);
}

// A button that fades in after a while must not stall the frame in which it starts to show, nor
// lose its texture to the sheets that are drawn meanwhile.
TEST_F(WindowTest, APictureThatFadesInIsUploadedWhileTransparentAndKept) {
  constexpr int kSide = 2048;
  // Sized before the loop, as each source keeps a reference to its element and a growing vector
  // would move them.
  std::vector<int> fetches(6);
  std::vector<FramePtr> sheets;
  for (int& fetched : fetches) {
    const auto source = [&fetched] {
      ++fetched;
      return Image(kSide, kSide, {255, 255, 255, 255});
    };
    sheets.push_back(SpriteFrame::of("", std::make_shared<Texture>(Size{kSide, kSide}, source, 1),
                                     {0, 0, 8, 8}));
  }
  Sprite& button = add<Sprite>(sheets[0]);
  button.setPosition({100, 100});
  button.setOpacity(0);
  Sprite& scenery = add<Sprite>();
  for (std::size_t i = 1; i < sheets.size(); ++i) {
    scenery.setFrame(sheets[i]);
    window.present();
  }
  // The button has not been visible yet, but its sheet has been fetched, and five more sheets of
  // the same size have not pushed it out.
  EXPECT_EQ(fetches[0], 1) << "before it shows";
  EXPECT_EQ(fetches[1], 1);

  button.setOpacity(kOpaque);
  EXPECT_THAT(colorAt(100, 100), LooksLike(kWhite));
  EXPECT_EQ(fetches[0], 1) << "once";
  // Guards the test itself: had the budget held all six sheets, the button's would have stayed
  // without any rule to keep it.
  scenery.setFrame(sheets[1]);
  window.present();
  EXPECT_EQ(fetches[1], 2) << "an unused sheet still goes when the budget is full";
}

// SDL's own software renderer needs no graphics driver, so the thread sanitizer can follow this.
class ThreadsDecodingTest : public DrawListTest {
 protected:
  ThreadsDecodingTest() {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  }

  // The renderer draws into the surface, so the surface is declared first and destroyed last.
  Handle<SDL_Surface, SDL_FreeSurface> surface_;
  Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

TEST_F(ThreadsDecodingTest, SheetsAreReadSideBySideAndAnyThatFailsIsReadAgainHere) {
  const std::string sheet =
      files()
          .read(kobumi::harness::builtPath("app-assets/splash/tpack/sd_SceneSplash.png"))
          .value();
  std::string damaged = sheet;
  damaged[damaged.size() / 2] ^= 1;
  const std::vector<std::pair<std::string, std::string>> pictures = {
      {"a.png", sheet}, {"b.png", sheet}, {"c.png", sheet}, {"damaged.png", damaged}};
  std::vector<std::shared_ptr<Texture>> textures;
  std::vector<DrawList::Batch> batches;
  for (const auto& [name, bytes] : pictures) {
    files().write(name, bytes);
    // Qualified because the local vector hides the function of the same name.
    textures.push_back(engine::textures().loadLazily(name));
    ASSERT_TRUE(textures.back()->readsOnAnyThread()) << name;
    batches.push_back({{.texture = textures.back().get(), .level = 1}});
  }
  // Written by another encoder, which our own decoder turns down.
  textures.push_back(engine::textures().loadLazily("pack.png"));
  batches.push_back({{.texture = textures.back().get(), .level = 0}});

  TextureStore store(renderer_.get(), SDL_BLENDMODE_BLEND);
  store.prepare(batches);
  // Looks up another level of the same texture and gives its width, or 0 if the store has none.
  const auto widthOf = [&store](const DrawList::Batch& batch, int level) {
    DrawList::Batch other = batch;
    other.level = level;
    int width = 0;
    SDL_Texture* texture = store.find(other);
    if (texture != nullptr) SDL_QueryTexture(texture, nullptr, nullptr, &width, nullptr);
    return width;
  };
  const Size sheetSize = textures[0]->pixelSize();
  // A larger sheet would not be read aside, and the test would miss the threads it is about.
  ASSERT_LE(sheetSize.width * sheetSize.height, TextureStore::kReadAsidePixels);
  const int sheetWidth = static_cast<int>(sheetSize.width);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(widthOf(batches[i], 0), 0) << "a level larger than any drawn is left out";
    EXPECT_EQ(widthOf(batches[i], 1), sheetWidth / 2);
    EXPECT_EQ(widthOf(batches[i], 2), sheetWidth / 4);
  }
  // The damaged sheet has no texture after the second reading either, and both failures together
  // may log only one line.
  EXPECT_EQ(widthOf(batches[3], 1), 0);
  EXPECT_EQ(widthOf(batches[4], 0), 32);
  EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("damaged.png")));
}

}  // namespace
}  // namespace engine
