// The ways between the shell's screens, and how the screens fit the display.
#include "engine/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/View.h"
#include "support/AppTest.h"

namespace kobumi::harness {
namespace {

using namespace engine;
using namespace testing;

using Navigation = AppTest;

// A marker for the control column, compared by its text; it is not the name of a picture to tap.
constexpr std::string_view kBackKey = "the back key";

// One step between two screens: fade is the time in seconds from the press to the new screen, and
// sounds is the exact list, in order, that is heard by then.
struct Way {
  std::string_view from;
  std::string_view control;
  std::string_view to;
  double fade;
  std::vector<std::string> sounds;
};

// The destination opens before the button clicks, and its sounds come first.
const std::vector<Way> kWays{
    {"SceneMenu", "ButtonPlay1", "ScenePilihHewan", 0.35, {"sfx/hutan"}},
    {"SceneMenu", "ButtonKhususOrtu1", "SceneForParents", 0.35, {"sfx/hutan"}},
    {"SceneMenu", "PanelToko.png", "SceneTokoRuvo", 0.35, {"sfx/touch"}},
    {"SceneMenu", kBackKey, "SceneExit", 0.15, {}},
    {"ScenePilihHewan", "ButtonHome1", "SceneMenu", 0.35, {"sfx/hutan", "sfx/title", "sfx/touch"}},
    {"ScenePilihHewan", kBackKey, "SceneMenu", 0.35, {"sfx/hutan", "sfx/title", "sfx/touch"}},
    {"SceneForParents", "ButtonClose1", "SceneMenu", 0.35, {"sfx/hutan", "sfx/title", "sfx/touch"}},
    {"SceneForParents", kBackKey, "SceneMenu", 0.35, {"sfx/hutan", "sfx/title", "sfx/touch"}},
    {"SceneForParents", "ButtonPengaturan1", "SceneSettings", 0.35, {"sfx/hutan", "sfx/touch"}},
    {"SceneSettings", "ButtonClose1", "SceneForParents", 0.35, {"sfx/hutan", "sfx/touch"}},
    {"SceneSettings", kBackKey, "SceneForParents", 0.35, {"sfx/hutan", "sfx/touch"}},
    {"ScenePersetujuan", "ButtonClose1", "SceneForParents", 0.35, {"sfx/hutan", "sfx/touch"}},
    {"ScenePersetujuan", kBackKey, "SceneForParents", 0.35, {"sfx/hutan", "sfx/touch"}},
    {"SceneExit",
     "ButtonClose1",
     "SceneMenu",
     0.2,
     {"sfx/touch", "sfx/touch", "sfx/hutan", "sfx/title"}},
    {"SceneExit", kBackKey, "SceneMenu", 0.2, {"sfx/touch", "sfx/touch", "sfx/hutan", "sfx/title"}},
    {"SceneExit", "ButtonKeluar1", "SceneBye", 0.2, {"sfx/touch"}},
};

TEST_F(Navigation, EachControlFadesToItsScreenWithItsSounds) {
  launchInto("SceneMenu");
  for (const Way& way : kWays) {
    SCOPED_TRACE(concat(way.from, ", ", way.control));
    // Opens the starting screen directly, so a row does not depend on where the one before it
    // ended. The second of waiting lets the entry sounds play before they are forgotten.
    app->open(way.from);
    app->wait(1);
    forgetEvents();

    way.control == kBackKey ? app->back() : tapOn(way.control);
    const double start = app->time();
    ASSERT_TRUE(app->until(way.to, 1));

    EXPECT_NEAR(app->time() - start, way.fade, 0.03);
    EXPECT_EQ(effects(), way.sounds);
    // Leaving a screen cuts off its effects exactly once; a second stop could silence sounds the
    // new screen has just begun.
    EXPECT_THAT(events(Event::Kind::StopEffects), SizeIs(1));
    EXPECT_THAT(javaCalls(), Contains(EndsWith(concat("logScreen(", way.to, ")"))));
  }
}

TEST_F(Navigation, TheReviewButtonOpensTheRatingPageEveryTime) {
  launchInto("SceneExit");
  forgetEvents();
  tapOn("ButtonReview1");
  tapOn("ButtonReview1");

  EXPECT_THAT(javaCalls(), ElementsAre(EndsWith("showRate"), EndsWith("showRate")));
  EXPECT_THAT(effects(), ElementsAre("sfx/touch", "sfx/touch"));
  EXPECT_EQ(App::screen(), "SceneExit");

  const Rect button = see("ButtonReview1").box;
  const Rect badge = see("AdTrans").box;
  EXPECT_THAT(badge.corners()[2], IsAt(button.right(), button.top()));
}

TEST_F(Navigation, TheGoodbyeEndsTheAppAfterTwoSecondsWhateverIsPressed) {
  launchInto("SceneBye");
  const double start = app->time();
  EXPECT_EQ(see("bye").animation, "Bye");
  EXPECT_THAT(javaCalls(), ElementsAre(EndsWith("(SceneBye)"), EndsWith("hideBanner")));
  EXPECT_THAT(events(Event::Kind::StopMusic), SizeIs(1));

  // Neither the back key nor a tap may shorten or prolong the two seconds, nor add a sound to the
  // farewell.
  app->back();
  app->tap({512, 384});
  ASSERT_TRUE(app->until(App::hasEnded, 3));

  EXPECT_NEAR(app->time() - start, 2, 0.03);
  ASSERT_THAT(effects(), ElementsAre("sfx/bye"));
  EXPECT_NEAR(events(Event::Kind::Effect)[0].time - start, 0.3, 0.03);
}

class EveryDisplay : public AppTest {
 protected:
  // A picture, or on the goodbye a plain wash.
  static Rect backdrop() {
    // If neither a picture nor a colour layer is found, the empty rectangle returned below cannot
    // hold the visible area, so the caller's check fails.
    if (const auto picture = find(".jpg")) return picture->box;
    for (const Sight& sight : lookAtScene()) {
      if (dynamic_cast<const ColorLayer*>(sight.node) != nullptr) return sight.box;
    }
    return {};
  }

  // The picture or text drawn last at a point.
  static Sight topmostAt(Vec2 point) {
    Sight topmost;
    for (const Sight& sight : lookAtScene()) {
      const bool shows = sight.visible && sight.opacity > 0 && sight.box.contains(point);
      // Sights with neither image nor text, such as plain layers, are passed over, so they do not
      // count as covering anything.
      if (shows && !(sight.image + sight.text).empty()) topmost = sight;
    }
    return topmost;
  }

  // The button that a node is a part of, or else the node.
  static const Node* itemOf(const Node* node) {
    // Walks up through the parents, so the picture and the label of one button lead to the same
    // item. A null node skips the loop and comes back as null.
    for (const Node* part = node; part != nullptr; part = part->parent()) {
      if (dynamic_cast<const MenuItem*>(part) != nullptr) return part;
    }
    return node;
  }

  static void expectScreenFits() {
    const Rect visible = Rect::at({}, view().visibleSize());
    const auto holds = [](const Rect& outer, const Rect& inner) {
      // For upright rectangles two opposite corners are enough: if both lie inside, so does the
      // rest.
      return outer.contains(inner.origin()) && outer.contains({inner.right(), inner.top()});
    };
    EXPECT_TRUE(holds(backdrop(), visible));
    for (const Sight& sight : lookAtScene()) {
      const std::string& image = sight.image;
      // Picks what has to be seen whole: pictures of text and button pictures ending in "1.png",
      // with plain labels added below. Scenery and characters may run off the edge.
      const bool matters = image.find("/Teks") != image.npos || image.starts_with("Teks") ||
                           (image.find("Button") != image.npos && image.ends_with("1.png"));
      if (sight.visible && (matters || !sight.text.empty())) {
        EXPECT_TRUE(holds(visible, sight.box)) << image << sight.text;
      }
      // Nothing is drawn over the middle of a button or a text.
      const bool read = image.find("/Teks") != image.npos || image.starts_with("Teks");
      // True for a picture inside a button, but not for the button node itself, as itemOf()
      // returns that unchanged.
      const bool pressed = itemOf(sight.node) != sight.node && !image.empty();
      if (sight.visible && (read || pressed || !sight.text.empty())) {
        const Sight topmost = topmostAt(sight.box.centre());
        // Items are compared rather than nodes, so a label drawn over its own button's picture
        // passes, while anything from outside the button fails.
        EXPECT_EQ(itemOf(topmost.node), itemOf(sight.node))
            << topmost.image << topmost.text << " over " << image << sight.text;
      }
    }
  }
};

TEST_F(EveryDisplay, IsFilledAndShowsEveryButtonAndTextWhole) {
  // The frames cover the proportions 4:3, 16:9, 2:1 and 5:4. The 1920 wide one also runs as a
  // low-end device, so the smaller pictures are laid out once too. The options are set before
  // launchInto() because they count from the launch on.
  for (const Size frame : {Size{1024, 768}, {1920, 1080}, {2160, 1080}, {1280, 1024}}) {
    options.frame = frame;
    options.device.lowEnd = frame.width == 1920;
    launchInto("SceneMenu");
    // The goodbye comes last, as it ends the app after 2 s.
    for (const char* screen : {"SceneMenu", "ScenePilihHewan", "SceneForParents", "SceneSettings",
                               "ScenePersetujuan", "SceneExit", "SceneBye"}) {
      SCOPED_TRACE(concat(screen, " at ", PrintToString(frame)));
      app->open(screen);
      // By then everything has come in, and the credits' greeting is furthest to the right.
      app->wait(3.5);
      expectScreenFits();
    }
  }
}

}  // namespace
}  // namespace kobumi::harness
