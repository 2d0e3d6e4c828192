/*
 * Checks the main menu: its opening sounds and ads, the title, the characters that answer taps,
 * the shop and the falling leaves. Much of it is about timing, so a test notes app->time() when it
 * acts and uses waitUntil() to look just before and just after something is due. Most checks read
 * the recorded sounds, and openAndSettle() first lets the greeting pass so that those sounds are
 * not mixed with it. answersTapOn() clears the record, so effects() has to be checked before it is
 * called.
 */
#include "runtime/GlobalVar.h"
#include "runtime/RuvoUserData.h"
#include "support/AppTest.h"

namespace kobumi::harness {
namespace {

using namespace testing;

class MainMenu : public AppTest {
 protected:
  // Until the title has finished its greeting.
  void openAndSettle() {
    launchInto("SceneMenu");
    app->wait(6.6);
    forgetEvents();
  }

  // Takes a point on the app's clock, not a duration, so that time spent on taps and checks in
  // between does not add up.
  void waitUntil(double time) { app->wait(time - app->time()); }

  // Whether a tap on the character plays any sound.
  bool answersTapOn(std::string_view character) {
    forgetEvents();
    tapOn(character);
    return !effects().empty();
  }

  static std::vector<std::string> wares() {
    std::vector<std::string> names;
    for (const Sight& item : findAll("StoreButton/Item")) {
      // If the name has no '/', rfind gives npos, and adding 1 wraps to 0, which keeps the whole
      // name.
      names.push_back(item.image.substr(item.image.rfind('/') + 1));
    }
    return names;
  }
};

TEST_F(MainMenu, OpensWithItsSoundsAdsAndTheSavedStars) {
  launchInto("SceneMenu");
  EXPECT_THAT(effects(), ElementsAre("sfx/hutan", "sfx/title"));
  EXPECT_THAT(music(), ElementsAre("sfx/theme"));
  EXPECT_THAT(javaCalls(), ElementsAre(EndsWith("(SceneMenu)"), EndsWith("hideBanner")));
  EXPECT_THAT(readLabels(), ElementsAre("0"));
  EXPECT_FALSE(find("ButtonMusik"));
  EXPECT_FALSE(find("kelinci"));

  RuvoUserData::SaveIntData("jumlahBintang", 127);
  forgetEvents();
  app->open("SceneMenu");
  EXPECT_THAT(readLabels(), ElementsAre("127"));
  // The theme is still playing from the first opening, so it is not started again.
  EXPECT_THAT(music(), IsEmpty());
  EXPECT_THAT(javaCalls(),
              ElementsAre(_, EndsWith("showCrossInterstitial"), EndsWith("hideBanner")));

  forgetEvents();
  tapOn("ButtonPlay1");
  EXPECT_THAT(javaCalls(), ElementsAre(_, EndsWith("showBanner"), EndsWith("(ScenePilihHewan)")));
}

TEST_F(MainMenu, ATapOnTheTitleLocksTheScreenUntilItsSecondLine) {
  openAndSettle();
  const double start = app->time();
  tapOn("Title.png");

  // The second line falls between 2.2 and 2.6 s after the tap. Until then the buttons, the shop,
  // the character and the back key are dead, and the sound list keeps its single entry.
  waitUntil(start + 2.2);
  for (const char* control : {"ButtonPlay1", "ButtonKhususOrtu1", "PanelToko.png", "kobumi/"}) {
    tapOn(control);
  }
  app->back();
  EXPECT_THAT(effects(), ElementsAre("sfx/title"));

  waitUntil(start + 2.6);
  EXPECT_EQ(App::screen(), "SceneMenu");
  EXPECT_THAT(effects(), ElementsAre("sfx/title", MatchesRegex("sfx/title_sub[1-4]")));
  EXPECT_TRUE(answersTapOn("kobumi/"));

  waitUntil(start + 6.4);
  // The title itself stays busy longer than the screen: it answers again between 6.4 and 6.6 s,
  // while other characters already answer at 2.6 s.
  EXPECT_FALSE(answersTapOn("Title.png"));
  waitUntil(start + 6.6);
  EXPECT_TRUE(answersTapOn("Title.png"));
}

TEST_F(MainMenu, ACharacterIgnoresTapsWhileItIsBusy) {
  struct Character {
    const char* skeleton;
    const char* sound;
    double busySeconds;
  };
  for (const auto& [skeleton, sound, busySeconds] :
       {Character{"kenari", "sfx/hewan/kenari", 1.5}, {"kobumi/", "sfx/Kobumi_Hai", 3}}) {
    SCOPED_TRACE(skeleton);
    openAndSettle();
    const double start = app->time();
    tapOn(skeleton);
    EXPECT_THAT(effects(), ElementsAre(sound));
    EXPECT_THAT(see(skeleton).animation, StartsWith("Klik"));

    // Looks 0.1 s to either side of the end of the busy time. The ignored tap must not prolong it,
    // or the second check would fail.
    waitUntil(start + busySeconds - 0.1);
    EXPECT_FALSE(answersTapOn(skeleton));
    waitUntil(start + busySeconds + 0.1);
    EXPECT_TRUE(answersTapOn(skeleton));
  }
}

TEST_F(MainMenu, TheAppleFallsRollsAwayAndCannotBeHitUntilItHasGrownAgain) {
  openAndSettle();
  const double hit = app->time() + 0.5;
  tapOn("kenari");

  waitUntil(hit + 2.3);
  EXPECT_THAT(see("BuahApel").position, IsAt(348, 110, 2));
  waitUntil(hit + 5.7);
  EXPECT_THAT(see("BuahApel").position, IsAt(57, 61, 4));
  // The apple is still away, so this tap gives the bird's sound but no second "sfx/apel" in the
  // list below.
  tapOn("kenari");
  waitUntil(hit + 7.5);
  EXPECT_THAT(see("BuahApel").position, IsAt(121, 680));
  EXPECT_THAT(effects(), ElementsAre("sfx/hewan/kenari", "sfx/apel", "sfx/hewan/kenari"));

  tapOn("kenari");
  app->wait(0.6);
  EXPECT_EQ(effects().back(), "sfx/apel");
}

TEST_F(MainMenu, HiddenCharactersDoNotAnswer) {
  options.device.tablet = true;
  openAndSettle();
  EXPECT_FALSE(find("kenari"));
  app->tap({47, 440});
  app->tap({690, 130});
  app->wait(2);
  EXPECT_THAT(effects(), IsEmpty());
}

TEST_F(MainMenu, TheRabbitHopsToTheLogAndBackOnceItIsShown) {
  openAndSettle();
  for (const Sight& sight : lookAtScene()) {
    // A hidden character is not returned by find(), so the rabbit is picked out of the whole scene
    // by its animation.
    if (sight.animation == "KelinciIdle") sight.node->setVisible(true);
  }
  app->tap({690, 130});
  app->wait(1.1);
  EXPECT_THAT(see("kelinci").position, IsAt(831, 165));
  EXPECT_THAT(effects(), ElementsAre("sfx/kelinci_menu"));
  app->wait(4.2);
  EXPECT_THAT(see("kelinci").position, IsAt(690, 65));
}

TEST_F(MainMenu, TheStarfishNeverPeepsOutAtTheSamePlaceTwiceInARow) {
  launchInto("SceneMenu");
  app->wait(2);
  Vec2 last;
  for (int wander = 0; wander < 12; ++wander) {
    app->wait(7);
    const Vec2 peep = see("bintang_laut").position;
    EXPECT_THAT(peep, AnyOf(IsAt(512, 285), IsAt(412, 185), IsAt(612, 185)));
    EXPECT_THAT(peep, Not(IsAt(last.x, last.y)));
    last = peep;
  }
}

TEST_F(MainMenu, TheTappedStarfishDancesOnTheRockAndSkipsItsWander) {
  openAndSettle();
  // Of the three places, those at (412, 185) and (612, 185) pass this limit and the one at (512,
  // 285) does not.
  const auto isBesidePlay = [] { return see("bintang_laut").position.y < 185.1f; };
  ASSERT_TRUE(app->until(isBesidePlay));
  const double start = app->time();
  const Vec2 peep = see("bintang_laut").position;
  // Taps 20 to the outer side of the starfish, away from x = 512: at (392, 225) for the left place
  // and at (632, 225) for the right one.
  app->tap(peep + Vec2{peep.x < 512 ? -20.0f : 20.0f, 40});

  waitUntil(start + 3);
  EXPECT_THAT(see("bintang_laut").position, IsAt(240, 250));
  // The dancing starfish ignores this tap, which is why the list at the end holds one sound.
  tapOn("bintang_laut");
  // The next wander falls due during the leap home.
  waitUntil(start + 8);
  EXPECT_THAT(see("bintang_laut").position, IsAt(512, 225));
  EXPECT_THAT(effects(), ElementsAre("sfx/cringShort"));
}

TEST_F(MainMenu, TheShopSlidesInAndTurnsOverItsWares) {
  options.frame = {1366, 768};
  launchInto("SceneMenu");
  app->wait(2);
  EXPECT_THAT(see("PanelToko.png").box.centre(), IsAt(1297, 582));
  EXPECT_TRUE(find("StoreButton/PanelTokoDepan"));
  EXPECT_THAT(wares(), ElementsAre("ItemBajuB.png", "ItemBajuA.png"));
  app->wait(4.5);
  EXPECT_THAT(wares(), ElementsAre("ItemBukuA.png", "ItemBukuB.png"));
  app->wait(4.5);
  EXPECT_THAT(wares(), ElementsAre("ItemBajuA.png", "ItemBajuB.png"));

  // The language is read when the screen is built, so the menu has to be opened again.
  GlobalVar::language = GlobalVar::English;
  app->open("SceneMenu");
  EXPECT_TRUE(find("StoreButton/EN_PanelTokoDepan"));
}

TEST_F(MainMenu, LeavesKeepFallingWithoutPilingUp) {
  launchInto("SceneMenu");
  // A minute is long enough for leaves that were not removed to exceed the upper bound.
  app->wait(60);
  EXPECT_THAT(findAll("PartikelDaun"), SizeIs(AllOf(Ge(7), Le(10))));
}

}  // namespace
}  // namespace kobumi::harness
