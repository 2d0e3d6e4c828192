/*
 * Drives the director by hand, with touches, keys and elapsed time, and checks what scenes,
 * overlays and buttons make of them. Two witness scenes record their steps and input, and the
 * fixture has the first one running before a test begins. A requested change of scene takes effect
 * at the next step, so tests step or wait between the request and what they expect. The expected
 * counts follow from 60 steps to a second. The last tests turn to bounding boxes, the viewport,
 * posted work and the opening of addresses.
 */
#include <atomic>
#include <functional>
#include <thread>

#include "engine/Outside.h"
#include "engine/Threads.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MessageBox.h"
#include "engine/scene/View.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Counts its steps and writes down the input that reaches it.
class Witness : public Scene {
 public:
  Witness() { scheduleUpdate(); }

  bool onTouchBegan(const Touch& touch) override {
    // Events are joined in the order they come, so touches 7 and 8 beginning give "b7b8".
    input += 'b' + std::to_string(touch.id);
    return true;
  }
  void onTouchMoved(const Touch& touch) override { input += 'm' + std::to_string(touch.id); }
  void onTouchEnded(const Touch& touch) override { input += 'e' + std::to_string(touch.id); }
  void onKeyPressed(Key /*key*/) override { input += 'k'; }

  int steps = 0;
  std::string input;

 private:
  void update() override { ++steps; }
};

class DirectorTest : public EngineTest {
 protected:
  DirectorTest() {
    // The members below are initialised before this body runs, so the scene exists already. The
    // replacement waits for the step, and the counter is cleared so that this step does not count
    // in the tests.
    director().replaceScene(first);
    director().step();
    first->steps = 0;
  }

  static void tap(Vec2 point) {
    director().touchBegan({0, point});
    director().touchEnded({0, point});
  }

  // 100 x 100, centred on (200, 200).
  Button& addButton(Menu& menu) {
    // The button spans x from 150 to 250, which decides the tests' points: 210 is on it, 251 and
    // 300 are off it.
    auto image = std::make_shared<Sprite>();
    image->setContentSize({100, 100});
    Button& button =
        menu.addChild(std::make_shared<Button>(Button::Images{image}, [this] { ++fired; }));
    button.setPosition({200, 200});
    return button;
  }

  std::shared_ptr<Witness> first = std::make_shared<Witness>();
  std::shared_ptr<Witness> second = std::make_shared<Witness>();
  int fired = 0;
};

// The plain scene never gets to run, as the second request overwrites the first before a step
// comes.
TEST_F(DirectorTest, AChangeComesAtTheNextStepAndTheLaterOneWins) {
  director().replaceScene(std::make_shared<Scene>());
  director().replaceScene(second);
  EXPECT_EQ(director().runningScene(), first.get());
  director().step();
  EXPECT_EQ(director().runningScene(), second.get());
  EXPECT_EQ(first->steps, 0);
}

// Input is cut off from the moment of the request, before any step: the move of finger 7 and the
// end of finger 8 are already lost, so the first scene keeps just "b7b8". In the second that
// passes, the old scene runs for the half second of the fade, 30 steps, and the new one for all
// 60.
TEST_F(DirectorTest, BothScenesRunDuringAFadeAndNeitherGetsInput) {
  director().touchBegan({7, {}});
  director().touchBegan({8, {}});
  director().replaceScene(second, Transition::fade(0.5f));
  director().touchMoved({7, {}});
  director().touchEnded({8, {}});
  wait(0.25);
  director().touchEnded({7, {}});
  tap({});
  director().keyPressed(Key::Back);
  wait(0.75);
  EXPECT_EQ(first->steps, 30);
  EXPECT_EQ(second->steps, 60);

  tap({});
  director().keyPressed(Key::Back);
  EXPECT_EQ(first->input, "b7b8");
  EXPECT_EQ(second->input, "b0e0k");
}

// The scene below stands still even while the new one slides in, hence 0 steps. After the pop it
// runs for a second, while the popped one stays at its 60.
TEST_F(DirectorTest, APushedScenePausesTheOneBelowUntilItIsPopped) {
  director().pushScene(second, Transition::slideFromTop(0.25f));
  wait(1);
  EXPECT_EQ(first->steps, 0);
  director().popScene();
  wait(1);
  EXPECT_EQ(first->steps, 60);
  EXPECT_EQ(second->steps, 60);
}

// Both requests come before a step and must be combined: the pop takes away the pushed scene, and
// the replacement then applies to the first one.
TEST_F(DirectorTest, APopAndAReplacementReplaceTheSceneUnderneath) {
  director().pushScene(std::make_shared<Scene>());
  director().step();
  director().popScene();
  director().replaceScene(second, Transition::fade(0.1f));
  wait(1);
  EXPECT_EQ(director().runningScene(), second.get());
  // The fixture's own pointer is the last one, so the director has let go of the replaced scene
  // once the fade is over.
  EXPECT_EQ(first.use_count(), 1);
}

TEST_F(DirectorTest, AMessageBoxOutlastsAChangeOfSceneAndTakesTheInputThatDismissesIt) {
  // A finger on the screen when the box comes is lifted on the box.
  director().touchBegan({5, {1, 1}});
  std::vector<std::shared_ptr<MessageBox>> boxes;
  for (const char* text : {"one", "two"}) {
    boxes.push_back(std::make_shared<MessageBox>(text, "Title", "font.ttf"));
    director().showOverlay(boxes.back());
  }
  // This release reaches neither the scene, which keeps "b5", nor dismisses a box: if it did, the
  // next tap would dismiss the other box and boxes[0] would have no parent.
  director().touchEnded({5, {1, 1}});
  director().replaceScene(second);
  wait(1);
  EXPECT_EQ(second->steps, 60);
  // The box shown last is dismissed first. The Back key then takes away the other one without
  // reaching the scene, so the final tap is the first input that the second scene sees.
  tap({1, 1});
  EXPECT_EQ(boxes[1]->parent(), nullptr);
  EXPECT_NE(boxes[0]->parent(), nullptr);
  director().keyPressed(Key::Back);
  EXPECT_EQ(second->input, "");
  tap({1, 1});
  EXPECT_EQ(first->input, "b5");
  EXPECT_EQ(second->input, "b0e0");
}

// At 60 steps a second, 0.05 s is 3 steps. The stall of 30 s would be 1800, but one call adds no
// more than 6 here, which brings the count to 9.
TEST_F(DirectorTest, ASlowFrameRunsSeveralStepsButAStallIsNotMadeUpFor) {
  director().advance(0.05);
  EXPECT_EQ(first->steps, 3);
  director().advance(30);
  EXPECT_EQ(first->steps, 9);
  director().stopAnimation();
  director().advance(0.05);
  EXPECT_EQ(first->steps, 9);
}

// Finger 1 goes down on the button and stays with it, so the scene hears nothing of it. Finger 2
// goes down elsewhere and belongs to the scene, so sliding onto the button and lifting there does
// not fire it.
TEST_F(DirectorTest, EachFingerIsItsOwnTouchAndTheMenuIsAskedFirst) {
  addButton(first->addChild(std::make_shared<Menu>(), 1));
  director().touchBegan({1, {200, 200}});
  director().touchBegan({2, {600, 600}});
  director().touchMoved({1, {210, 200}});
  director().touchMoved({2, {200, 200}});
  director().touchEnded({2, {200, 200}});
  EXPECT_EQ(fired, 0);
  director().touchEnded({1, {210, 200}});
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(first->input, "b2m2e2");
}

TEST_F(DirectorTest, AButtonFiresOnlyOnReleaseInside) {
  addButton(first->addChild(std::make_shared<Menu>()));
  director().touchBegan({0, {200, 200}});
  director().touchEnded({0, {251, 200}});
  EXPECT_EQ(fired, 0);
}

TEST_F(DirectorTest, AButtonLooksPressedWhileItsFingerIsOnItAndDisabledWhileItIs) {
  Button& button = addButton(first->addChild(std::make_shared<Menu>()));
  // The pictures it had are replaced, not kept beneath the new ones.
  const auto normal = std::make_shared<Sprite>();
  normal->setContentSize({100, 100});
  button.setImages({normal, std::make_shared<Sprite>(), std::make_shared<Sprite>()});
  // Three children, not four: the picture from addButton is gone.
  EXPECT_EQ(button.children().size(), 3);
  // The letters of the pictures shown: normal, pressed, disabled.
  const auto shown = [&button] {
    std::string letters;
    for (const auto& [letter, image] : {std::pair{'n', button.images().normal},
                                        {'p', button.images().pressed},
                                        {'d', button.images().disabled}}) {
      if (image->isVisible()) letters += letter;
    }
    return letters;
  };
  // The rows run in order and build on each other: finger 1 goes down in "pressed" and is still
  // down when the scene changes.
  const struct {
    const char* event;
    std::function<void()> happen;
    const char* shown;
  } kEvents[] = {
      {"disabled", [&] { button.setEnabled(false); }, "d"},
      {"tapped while disabled",
       [&] {
         tap({200, 200});
       },
       "d"},
      {"enabled", [&] { button.setEnabled(true); }, "n"},
      {"pressed",
       [&] {
         director().touchBegan({1, {200, 200}});
       },
       "p"},
      {"moved off",
       [&] {
         director().touchMoved({1, {300, 200}});
       },
       "n"},
      {"moved back",
       [&] {
         director().touchMoved({1, {210, 200}});
       },
       "p"},
      {"the scene changes",
       [this] {
         director().replaceScene(second);
         director().step();
       },
       "n"},
  };
  for (const auto& event : kEvents) {
    event.happen();
    EXPECT_EQ(shown(), event.shown) << event.event;
  }
  // The change of scene cancelled the press, so lifting the finger on the button's place no longer
  // fires it.
  director().touchEnded({1, {200, 200}});
  EXPECT_EQ(fired, 0);
}

// A touch that the button does not take falls through to the scene, which then records "b0e0".
// Full transparency does not keep a button from being touched, while hiding it does.
TEST_F(DirectorTest, WhichButtonsTakeATouch) {
  const struct {
    const char* name;
    void (*change)(Menu&, Button&);
    int fired;
  } kCases[] = {
      {"transparent", [](Menu&, Button& button) { button.setOpacity(0); }, 1},
      {"hidden", [](Menu&, Button& button) { button.setVisible(false); }, 0},
      {"disabled", [](Menu&, Button& button) { button.setEnabled(false); }, 0},
      {"scale 0", [](Menu&, Button& button) { button.setScale(0); }, 0},
      {"hidden menu", [](Menu& menu, Button&) { menu.setVisible(false); }, 0},
      {"disabled menu", [](Menu& menu, Button&) { menu.setEnabled(false); }, 0},
  };
  for (const auto& row : kCases) {
    fired = 0;
    first->input.clear();
    Menu& menu = first->addChild(std::make_shared<Menu>());
    row.change(menu, addButton(menu));
    tap({200, 200});
    EXPECT_EQ(fired, row.fired) << row.name;
    EXPECT_EQ(first->input, row.fired == 1 ? "" : "b0e0") << row.name;
    // Otherwise the menu of this row would still be there to take the tap of the next.
    menu.removeFromParent();
  }
}

// With the anchor at the corner, a scale of -2 across mirrors the sprite to the left of x = 200,
// so it spans 0 to 200. Turned by 90 degrees clockwise, its length of 100 runs down from y = 100
// to 0 and its height of 40 runs right from x = 200.
TEST_F(DirectorTest, BoundingBoxesFollowScaleAndRotationInTheParentsSpace) {
  Sprite& sprite = add<Sprite>();
  sprite.setContentSize({100, 40});
  sprite.setPosition({200, 100});
  sprite.setAnchor({0, 0});
  sprite.setScale({-2, 1});
  EXPECT_EQ(sprite.boundingBox(), (Rect{0, 100, 200, 40}));
  sprite.setScale(1);
  sprite.setRotation(90);
  EXPECT_THAT(sprite.boundingBox().origin(), IsAt(200, 0));
  EXPECT_THAT(sprite.boundingBox().size().corner(), IsAt(40, 100));
}

// The picture keeps the shape of the first window: at a width of 960 it is 960 * 1080 / 1920 = 540
// high, and the remaining 460 are split into bars of 230. Window y grows downwards and points grow
// upwards, so (960, 230) is the picture's top right corner.
TEST_F(DirectorTest, AResizedWindowGetsBarsAndTouchesStillLand) {
  View wide({1920, 1080});
  wide.setDesignResolution({1366, 768}, ResolutionPolicy::FixedHeight);
  EXPECT_EQ(wide.viewport({1920, 1080}), (Rect{0, 0, 1920, 1080}));
  EXPECT_EQ(wide.viewport({960, 1000}), (Rect{0, 230, 960, 540}));
  EXPECT_THAT(wide.toPoints({960, 230}, {960, 1000}), IsAt(1366, 768));
}

TEST_F(DirectorTest, PostedWorkIsServedWhileTheLoopIsStopped) {
  director().stopAnimation();
  std::atomic<bool> posted = false;
  startWorker([&](const std::stop_token&) {
    post([] { director().startAnimation(); });
    // Set after post() has returned, so the work is in the queue by the time the loop below ends
    // and servePosted() is sure to find it.
    posted = true;
  });
  while (!posted) std::this_thread::yield();
  servePosted();
  EXPECT_TRUE(director().isAnimating());
  stopWorkers();
}

// The scheme is matched whatever its case, and a leading space is refused rather than trimmed.
TEST_F(DirectorTest, OnlyWebAndMailAddressesAreOpened) {
  for (const char* url : {"https://a.localhost/", "HTTP://a.localhost", "mailto:a@localhost"}) {
    EXPECT_TRUE(openUrl(url)) << url;
  }
  for (const char* url : {"file:///etc/passwd", "javascript:1", "--help", "", " https://a"}) {
    EXPECT_FALSE(openUrl(url)) << url;
  }
}

}  // namespace
}  // namespace engine
