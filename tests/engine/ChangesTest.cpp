// A scene on which nothing moves builds no frame, and any one change to it shows in the next frame
// presented, as a frame drawn whole shows it: on every chain of back buffers that a device may
// have.
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MessageBox.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "engine/sdl/Window.h"
#include "engine/skeleton/Skeleton.h"
#include "harness/App.h"
#include "support/EngineTest.h"
#include "support/SwapChain.h"

namespace engine {
namespace {

using kobumi::test::SwapChain;

constexpr Size kFrame{1024, 768};
// Where a point is not a whole number of pixels, as on most phones.
constexpr Size kWindow{640, 480};
constexpr Rgb kRed{230, 40, 40};
constexpr Rgb kBlue{40, 60, 230};
constexpr Rgb kGrass{60, 160, 70};
// A change plays out within this, and a still scene is watched for as long.
constexpr double kSeconds = 2;
const std::string kFont = kobumi::harness::builtPath("app-assets/splash/fonts/glenbold.ttf");

// The nodes of a scene on which nothing moves, though some are set every step to what they are, as
// a game sets its score. Half of it lies on an opaque backdrop, half on nothing.
struct Still {
  std::shared_ptr<Scene> scene = std::make_shared<Scene>();
  Label* score = nullptr;
  Sprite* below = nullptr;
  Sprite* above = nullptr;
  Sprite* flag = nullptr;
  Sprite* ball = nullptr;
  DrawNode* lines = nullptr;
  Skeleton* cat = nullptr;
  std::shared_ptr<Node> popup;
};

struct Row {
  const char* what;
  std::function<void(Still&)> change;
  // Before the scene comes to rest.
  std::function<void(Still&)> before = [](Still&) {};
};

int differing(const Image& shown, const Image& expected) {
  if (shown.width() != expected.width() || shown.height() != expected.height()) return -1;
  const Pixel* end = shown.data() + static_cast<std::ptrdiff_t>(shown.width()) * shown.height();
  int count = 0;
  for (const Pixel *pixel = shown.data(), *other = expected.data(); pixel != end;
       ++pixel, ++other) {
    count += *pixel == *other ? 0 : 1;
  }
  return count;
}

std::shared_ptr<Sprite> spriteOf(const std::string& picture, Vec2 position, Rgb color = kWhite) {
  auto sprite = std::make_shared<Sprite>(SpriteFrame::fromFile(picture));
  sprite->setPosition(position);
  sprite->setColor(color);
  return sprite;
}

class Changes : public EngineTest, public testing::WithParamInterface<SwapChain::Platform> {
 protected:
  Changes() {
    writePicture("square.png", Image(32, 32, {255, 255, 255, 255}));
    writePicture("flag.png", Image(48, 32, {250, 180, 20, 255}));
    writePicture("other flag.png", Image(48, 32, {20, 180, 250, 255}));
    // Soft at the rim, so that what lies under it shows through.
    Image ball(48, 48);
    for (int y = 0; y < ball.height(); ++y) {
      for (int x = 0; x < ball.width(); ++x) {
        const Vec2 fromCentre{static_cast<float>(x) - 23.5f, static_cast<float>(y) - 23.5f};
        ball.at(x, y) = Pixel::of({1, 0.9f, 0.3f, 1.5f * (1 - fromCentre.length() / 24)});
      }
    }
    writePicture("ball.png", ball);
  }

  static Still stillScene() {
    Still still;
    Scene& scene = *still.scene;
    Node& backdrop = scene.addChild(std::make_shared<ColorLayer>(kGrass));
    backdrop.setContentSize({400, kFrame.height});
    backdrop.run(repeatForever(place({0, 0})));
    Label& title = scene.addChild(std::make_shared<Label>("Skor", TextStyle{kFont, 40}));
    title.setPosition({200, 700});
    title.run(repeatForever(Action([](Node& node) { static_cast<Label&>(node).setText("Skor"); })));
    // Of a fixed size, so that only the letters change.
    still.score = &scene.addChild(
        std::make_shared<Label>("12", TextStyle{.font = kFont, .size = 40, .box = {160, 60}}));
    still.score->setPosition({200, 620});
    still.below = &scene.addChild(spriteOf("square.png", {150, 300}, kRed));
    still.below->setScale(2);
    still.above = &scene.addChild(spriteOf("square.png", {190, 330}, kBlue));
    still.above->setScale(2);
    still.ball = &scene.addChild(spriteOf("ball.png", {380, 150}));
    still.flag = &scene.addChild(spriteOf("flag.png", {600, 600}));
    still.lines = &scene.addChild(std::make_shared<DrawNode>());
    still.lines->drawLine({{600, 400}, {900, 420}, 6, kRed});
    still.lines->drawLine({{600, 440}, {900, 380}, 3, kWhite});
    const std::string cat = kobumi::harness::builtTree() + "spine/darat/kucing/skeleton";
    still.cat = &scene.addChild(
        std::make_shared<Skeleton>(SkeletonData::read(cat + ".json", cat + ".atlas", 0.5f)));
    still.cat->setPosition({800, 60});
    still.popup = std::make_shared<MessageBox>("Tunggu sebentar", "Halo", kFont);
    return still;
  }

  // Shows the scene, and watches it stand still: after its first frame it builds no other. That
  // frame is drawn whole, so that what a row shows is of its own change alone.
  void comeToRest(const Still& still) {
    director().replaceScene(still.scene);
    director().step();
    changes.redrawWhole();
    changes.presentChanges();
    const int built = changes.counts().built;
    for (int step = 0; step < steps(kSeconds); ++step) {
      director().step();
      changes.presentChanges();
    }
    EXPECT_EQ(changes.counts().built - built, 0)
        << "draw lists built over " << kSeconds << " s of a still scene";
    expectAsDrawnWhole("at rest before the change");
  }

  // Plays the change out, holding each picture presented on the way, and the last, against a frame
  // drawn whole.
  void playOut() {
    for (int step = 2; step <= steps(kSeconds); ++step) {
      director().step();
      if (changes.presentChanges() &&
          !expectAsDrawnWhole(concat("presented ", step, " steps after the change"))) {
        return;
      }
    }
    expectAsDrawnWhole("when the change has played out");
  }

  bool expectAsDrawnWhole(std::string_view when) {
    const int wrong = differing(changes.pixels(), whole.capture());
    EXPECT_EQ(wrong, 0) << "pixels of the picture shown differ from the frame drawn whole, "
                        << when;
    return wrong == 0;
  }

  static int steps(double seconds) {
    return static_cast<int>(std::lround(seconds / Director::kStep));
  }

  Window changes{{.mode = WindowOptions::Mode::Offscreen,
                  .size = kWindow,
                  .presentation = SwapChain::of(GetParam())}};
  Window whole{{.mode = WindowOptions::Mode::Offscreen, .size = kWindow}};
};

TEST_P(Changes, EachShowsInTheNextFramePresentedAsInOneDrawnWhole) {
  const auto open = [](Still& still) { director().showOverlay(still.popup); };
  const std::vector<Row> rows{
      {"a child added",
       [](Still& still) {
         still.flag->addChild(spriteOf("square.png", {0, 0}, kGrass));
       }},
      {"a child removed", [](Still& still) { still.above->removeFromParent(); }},
      // Two quads that overlap change places, and nothing else about them changes.
      {"the z-order changed", [](Still& still) { still.below->setZOrder(1); }},
      {"a label's text set", [](Still& still) { still.score->setText("47"); }},
      // One particle, which stands still until it dies.
      {"the last particle dying",
       [](Still& still) {
         constexpr Spread<Tint> kSpark{{1, 1, 0.6f, 1}, {0, 0, 0, 0}};
         still.scene
             ->addChild(std::make_shared<Particles>(ParticleSettings{.count = 1,
                                                                     .duration = 0.001f,
                                                                     .life = {0.25f, 0},
                                                                     .speed = {0, 0},
                                                                     .startColor = kSpark,
                                                                     .endColor = kSpark}))
             .setPosition({850, 600});
       }},
      {"a draw node cleared", [](Still& still) { still.lines->clear(); }},
      {"a node hidden", [](Still& still) { still.flag->setVisible(false); }},
      {"a sprite's frame set",
       [](Still& still) { still.flag->setFrame(SpriteFrame::fromFile("other flag.png")); }},
      {"opacity", [](Still& still) { still.flag->setOpacity(100); }},
      {"colour", [](Still& still) { still.flag->setColor(kRed); }},
      {"a skeleton posed", [](Still& still) { still.cat->setAnimation(0, "KucingKlik1", false); }},
      {"a fade",
       [](Still&) { director().replaceScene(std::make_shared<Scene>(), Transition::fade(0.25f)); }},
      {"a slide",
       [](Still&) {
         director().replaceScene(std::make_shared<Scene>(), Transition::slideFromTop(0.25f));
       }},
      {"an overlay opened", open},
      {"an overlay closed", [](Still& still) { still.popup->removeFromParent(); }, open},
      // Where no opaque quad lies under it, what it leaves must be cleared.
      {"a sprite moved off the backdrop",
       [](Still& still) {
         still.ball->run(moveBy(0.5f, {300, 40}));
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Still still = stillScene();
    row.before(still);
    comeToRest(still);
    const Image before = changes.pixels();
    row.change(still);
    director().step();
    if (changes.presentChanges()) {
      EXPECT_GT(differing(changes.pixels(), before), 0) << "the change does not show";
      if (expectAsDrawnWhole("in the first frame after the change")) playOut();
    } else {
      ADD_FAILURE() << "nothing was presented after the change";
    }
    still.popup->removeFromParent();
  }
  if (GetParam().knowsItsPixels()) {
    EXPECT_GT(changes.counts().shownInPart, changes.counts().shownWhole)
        << "most frames leave out what did not change";
  }
}

std::string nameOf(const testing::TestParamInfo<SwapChain::Platform>& platform) {
  std::string name;
  bool capital = false;
  for (const char letter : platform.param.name) {
    if (std::isalnum(static_cast<unsigned char>(letter)) == 0) {
      capital = true;
    } else {
      name +=
          capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
      capital = false;
    }
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Chains, Changes, testing::ValuesIn(SwapChain::platforms()), nameOf);

}  // namespace
}  // namespace engine
