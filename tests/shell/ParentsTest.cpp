// The parents' area, the credits page and the parental gate.
#include <set>

#include "BuildSettings.h"
#include "runtime/CustomVar.h"
#include "support/AppTest.h"

namespace kobumi::harness {
namespace {

using namespace engine;
using namespace testing;

using Parents = AppTest;

TEST_F(Parents, TheMusicSwitchActsAtOnceAndOutlastsARestart) {
  launchInto("SceneMenu");
  app->open("SceneForParents");
  forgetEvents();
  tapOn("ButtonMusikOn");
  EXPECT_THAT(events(Event::Kind::StopMusic), SizeIs(1));
  EXPECT_THAT(effects(), ElementsAre("sfx/touch"));

  // The second launch runs on the same data folder, so silence in the menu can only come from the
  // switch as it was saved.
  launchInto("SceneMenu");
  app->open("SceneForParents");
  EXPECT_THAT(music(), IsEmpty());
  tapOn("ButtonMusikOff");
  ASSERT_THAT(music(), ElementsAre("sfx/theme"));
  // The assertion above has made sure that there is exactly one music event, so index 0 exists.
  EXPECT_TRUE(events(Event::Kind::Music)[0].loop);

  launchInto("SceneMenu");
  EXPECT_THAT(music(), ElementsAre("sfx/theme"));
}

TEST_F(Parents, TheVersionKeepsToTheCornerOfAWideScreen) {
  options.frame = {1366, 768};
  launchInto("SceneForParents");
  ASSERT_THAT(readLabels(), ElementsAre("v" + std::string(settings::kVersion)));
  for (const Sight& sight : lookAtScene()) {
    if (sight.text.empty()) continue;
    // The gap to the right edge is half the label's own height: a label 30 high must have this
    // corner at x = 1366 - 15 = 1351.
    EXPECT_THAT(sight.box.corners()[1], IsAt(1366 - sight.box.height / 2, 0));
  }
}

using Credits = AppTest;

TEST_F(Credits, EachLinkIsReportedAndOpensOutsideTheApp) {
  launchInto("SceneSettings");
  forgetEvents();
  for (const char* button : {"ButtonGPlus1", "ButtonFb1", "ButtonTwitter1", "ButtonEmail1"}) {
    tapOn(button);
  }

  // Four taps make five calls: the e-mail button is reported like the others and then calls
  // showMail, which is also why only three addresses are opened below.
  EXPECT_THAT(javaCalls(),
              ElementsAre(EndsWith("(Button, GooglePlus)"), EndsWith("(Button, Facebook)"),
                          EndsWith("(Button, Twitter)"), EndsWith("(Button, Email)"),
                          EndsWith("showMail")));
  EXPECT_THAT(subjects(Event::Kind::Url),
              ElementsAre(settings::kGooglePlusUrl, settings::kFacebookUrl, settings::kTwitterUrl));
  EXPECT_THAT(effects(), AllOf(SizeIs(4), Each("sfx/touch")));
  EXPECT_THAT(findAll("AdTrans"), SizeIs(4));
}

TEST_F(Credits, TheLogoOpensTheWebSiteOnlyForAPressThatBeginsAndEndsOnIt) {
  constexpr Vec2 kOn{836, 178};
  constexpr Vec2 kOff{560, 100};
  // A press shows only as a tint, so any colour but white counts as pressed.
  const auto looksPressed = [] { return see("LogoRuvo").color != kWhite; };
  launchInto("SceneSettings");

  app->down(kOn);
  EXPECT_TRUE(looksPressed());
  app->move(kOff);
  EXPECT_FALSE(looksPressed());
  app->up(kOff);

  // Interrupted under the finger.
  app->down(kOn);
  app->background();
  app->foreground();
  EXPECT_FALSE(looksPressed());

  // A finger that comes down elsewhere and slides onto the logo must not press it, not even when
  // it is lifted there.
  app->down(kOff);
  app->move(kOn);
  EXPECT_FALSE(looksPressed());
  app->up(kOn);
  // No events have been dropped since the launch, so this covers all three gestures so far:
  // released outside, interrupted, and begun outside.
  EXPECT_THAT(subjects(Event::Kind::Url), IsEmpty());

  // Leaving the logo does not end a press that began on it: the same finger may come back and
  // complete it.
  app->down(kOn);
  app->move(kOff);
  app->move(kOn);
  EXPECT_TRUE(looksPressed());
  app->up(kOn);
  EXPECT_FALSE(looksPressed());
  EXPECT_THAT(subjects(Event::Kind::Url), ElementsAre(settings::kWebUrl));
}

class Gate : public AppTest {
 protected:
  // The buttons of the named animals, from left to right.
  static std::vector<std::string> solution() {
    std::vector<std::string> buttons;
    for (Sight& name : findAll("TeksBenda")) {
      // "TeksX.png" becomes "ButtonX.png" and then "ButtonX1.png". The replacement is done before
      // rfind() looks for the dot, as C++17 evaluates the object of a call before its arguments;
      // the other way round the "1" would land two letters too early.
      name.image.replace(name.image.find("Teks"), 4, "Button").insert(name.image.rfind('.'), "1");
      buttons.push_back(name.image);
    }
    return buttons;
  }

  void solve() {
    // The names are read once, before the first tap, so a change on the screen along the way does
    // not alter the order tapped.
    for (const std::string& button : solution()) tapOn(button);
  }
};

TEST_F(Gate, NamesThreeDifferentAnimalsEachInEveryPlaceAndLetsTheRightOrderThrough) {
  launchInto("ScenePersetujuan");
  std::array<std::set<std::string>, 3> askedInPlace;
  // If the draws are even and independent, a given animal misses a given place in all 40 visits
  // with a chance of 0.8^40, about 0.00013.
  for (int visit = 0; visit < 40; ++visit) {
    const bool toCredits = visit % 2 == 1;
    // Set before the gate opens, as it decides where the right answer leads: 0 to the parents'
    // area, 1 to the credits.
    CustomVar::persetujuanPath = toCredits ? 1 : 0;
    app->open("ScenePersetujuan");
    const auto buttons = solution();
    ASSERT_THAT(std::set(buttons.begin(), buttons.end()), SizeIs(3));
    for (std::size_t place = 0; place < buttons.size(); ++place) {
      askedInPlace.at(place).insert(buttons[place]);
    }
    solve();
    ASSERT_TRUE(app->until(toCredits ? "SceneSettings" : "SceneForParents", 0.4));
  }
  EXPECT_THAT(askedInPlace, Each(SizeIs(5)));
}

TEST_F(Gate, AWrongTapLosesTheProgressAndLocksItUntilTheNextQuestion) {
  launchInto("ScenePersetujuan");
  app->wait(1);
  const auto buttons = solution();
  // The first two taps are right. The third repeats the first animal, which must be wrong because
  // the three names differ.
  for (const int slot : {0, 1, 0}) tapOn(buttons[slot]);
  forgetEvents();

  app->wait(0.25);
  EXPECT_THAT(findAll("TeksBenda"), Each(Field(&Sight::color, Rgb{255, 0, 0})));
  // By the waits alone, 1.55 seconds have passed since the wrong tap, and neither the right answer
  // nor the back key may have an effect yet. At 1.7 seconds the names must be white and opaque
  // again.
  app->wait(1.3);
  solve();
  app->back();
  EXPECT_THAT(effects(), IsEmpty());

  app->wait(0.15);
  EXPECT_THAT(findAll("TeksBenda"),
              Each(AllOf(Field(&Sight::color, kWhite), Field(&Sight::opacity, 255))));
  solve();
  EXPECT_THAT(effects(), Contains("sfx/touch").Times(3));
  EXPECT_TRUE(app->until("SceneSettings", 0.4));
}

// The names and the buttons, the close button too, stand on the panel, and the panel on the meadow.
TEST_F(Gate, ShowsItsNamesAndButtonsOnThePanel) {
  launchInto("ScenePersetujuan");
  app->wait(1);
  const auto picturesAt = [](Vec2 point) {
    std::vector<std::string> pictures;
    for (const Sight& sight : lookAtScene()) {
      if (sight.visible && !sight.image.empty() && sight.box.contains(point)) {
        // Putting each picture in front turns the order of lookAtScene() round, so the list begins
        // with the topmost picture.
        pictures.insert(pictures.begin(), sight.image);
      }
    }
    return pictures;
  };
  std::vector<Sight> shown = findAll("TeksBenda");
  for (const Sight& button : findAll("Button")) {
    if (button.image.ends_with("1.png")) shown.push_back(button);
  }
  ASSERT_THAT(shown, SizeIs(3 + 5 + 1));
  for (const Sight& sight : shown) {
    EXPECT_THAT(
        picturesAt(sight.box.centre()),
        ElementsAre(sight.image, "ScenePersetujuan/PanelPersetujuan.png", "BGNotifikasi.jpg"));
  }
}

TEST_F(Gate, NewNamesWaitTheirTurnAfterAWrongTapAtTheVeryStart) {
  launchInto("ScenePersetujuan");
  // The second name is wrong as a first tap. It can be read this early because solution() goes by
  // the pictures and not by their size, which may still be 0.
  tapOn(solution()[1]);
  app->wait(1.1);
  EXPECT_THAT(findAll("TeksBenda"), Each(Field(&Sight::box, Field(&Rect::width, 0))));
}

}  // namespace
}  // namespace kobumi::harness
