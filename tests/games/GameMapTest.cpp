/*
 * Checks the map from which the games are opened: where its buttons react, which screen, music and
 * title each brings, and how the canary, the ferry and the notes behave over time. The navigation
 * tests tap and then allow 0.4 s for the change of screen. The animation test instead samples the
 * scene every 0.1 s and compares each look with the one before.
 */
#include <set>

#include "engine/scene/Sprite.h"
#include "support/AppTest.h"

namespace kobumi::harness {
namespace {

using namespace testing;
using namespace engine;

using GameMapTest = AppTest;

TEST_F(GameMapTest, EachButtonOpensItsGameWithThemeAndTitle) {
  struct Case {
    Vec2 button;
    const char* picture;
    const char* screen;
    const char* theme;
    const char* title;
  };
  constexpr Case kCases[]{
      {{126, 269}, "ButtonWarna", "SceneGame1Warna", "sfx/gameplay6", "sfx/title_bermain_warna"},
      {{926, 275},
       "ButtonTelor",
       "SceneGame2TangkapTelurDrag",
       "sfx/gameplay2",
       "sfx/title_bermain_menangkap_telur"},
      {{110, 530},
       "ButtonCapung",
       "SceneGame3TangkapCapung",
       "sfx/gameplay3",
       "sfx/title_bermain_menangkap_capung"},
      {{413, 374}, "ButtonMusik", "SceneGame4Musik", "sfx/gameplay5", "sfx/title_bermain_musik"},
      {{636, 570},
       "ButtonIkan",
       "SceneGame5TangkapIkan",
       "sfx/gameplay4",
       "sfx/title_bermain_menangkap_ikan"},
  };
  // The button positions are given for a width of 1024; in a frame of 1366 they shift by half the
  // difference, (1366 - 1024) / 2 = 171.
  constexpr Vec2 kMargin{171, 0};
  options.frame = {1366, 768};
  launchInto("SceneGameMap");
  EXPECT_THAT(effects(), ElementsAre("sfx/title_pilih_bermain"));
  EXPECT_THAT(javaCalls(), Contains(HasSubstr("showBanner")));

  for (const Case& row : kCases) {
    SCOPED_TRACE(row.screen);
    app->open("SceneGameMap");
    forgetEvents();
    app->tap(Vec2{512, 100} + kMargin);
    // Its name plate lies at the foot of the button, and just under it lies the map.
    const Rect button = see(row.picture).box;
    EXPECT_THAT(button.centre(), IsWithin(1, row.button + kMargin));
    // Four below the box is still the map, so no screen may open; twelve above its lower edge is
    // the button.
    app->tap({button.centre().x, button.y - 4});
    EXPECT_THAT(subjects(Event::Kind::Screen), IsEmpty());
    app->tap({button.centre().x, button.y + 12});
    // A second tap while the change is under way must not open another game, which the single
    // screen event below confirms.
    app->tap(kCases[0].button + kMargin);
    ASSERT_TRUE(app->until(row.screen, 0.4));
    EXPECT_THAT(subjects(Event::Kind::Screen), SizeIs(1));
    EXPECT_THAT(music(), ElementsAre(row.theme));
    EXPECT_THAT(effects(), IsSupersetOf({"sfx/touch", row.title}));
  }
}

TEST_F(GameMapTest, HomeLeadsToTheMenuAndCloseAndBackToTheChooser) {
  launchInto("SceneGameMap");
  tapOn("ButtonHome");
  EXPECT_TRUE(app->until("SceneMenu", 0.4));

  app->open("SceneGameMap");
  tapOn("ButtonClose");
  EXPECT_TRUE(app->until("ScenePilihHewan", 0.4));

  app->open("SceneGameMap");
  forgetEvents();
  app->back();
  EXPECT_TRUE(app->until("ScenePilihHewan", 0.4));
  EXPECT_THAT(effects(), Contains("sfx/touch"));
  // The theme plays on between these screens, so nothing may stop it.
  EXPECT_THAT(events(Event::Kind::StopMusic), IsEmpty());
}

TEST_F(GameMapTest, ANearMissUnderHomeOpensNoGame) {
  launchInto("SceneGameMap");
  const Rect home = see("ButtonHome").box;
  app->tap({home.centre().x, home.y - 25});
  // As long as a real change of screen is given elsewhere, so a late one would be noticed.
  app->wait(0.4);
  EXPECT_EQ(App::screen(), "SceneGameMap");
}

TEST_F(GameMapTest, TheCanaryVisitsEveryPerchBeakFirstTheFerrySailsBowFirstAndNotesDoNotPileUp) {
  launchInto("SceneGameMap");
  std::set<std::pair<long, long>> perches;
  float topSpeed = 0;
  Sight before = see("Kenari_");
  Sight ferryBefore = see("Kapal1");
  for (const double end = app->time() + 240; app->time() < end;) {
    app->wait(0.1);
    // The ferry faces the way it sails, and jumps back to sea out of sight.
    const Sight ferry = see("Kapal1");
    const float sailed = ferry.position.x - ferryBefore.position.x;
    // A larger step within 0.1 s is the jump back, whose direction says nothing about the way it
    // sails.
    if (sailed != 0 && std::abs(sailed) < 10) {
      // The picture faces left unless flipped.
      ASSERT_EQ(dynamic_cast<Sprite&>(*ferry.node).isFlippedX(), sailed > 0);
    }
    ferryBefore = ferry;
    const Sight canary = see("Kenari_");
    // Compares names as text, which works because the frame numbers have leading zeros: the frames
    // before 05 are those of the sitting bird.
    const bool resting = canary.image < "SceneGameMap/Kenari_05";
    // Standing still for two looks in a row makes a perch; one look could catch the bird in
    // passing.
    if (resting && canary.position == before.position) {
      perches.emplace(std::lround(canary.position.x), std::lround(canary.position.y));
    } else if (canary.position != before.position) {
      // Ten times the way covered in 0.1 s is the speed per second, so steps of 30 give 300.
      topSpeed = std::max(topSpeed, 10 * (canary.position - before.position).length());
      ASSERT_EQ(dynamic_cast<Sprite&>(*canary.node).isFlippedX(),
                canary.position.x > before.position.x);
    }
    ASSERT_THAT(findAll("SceneGameMap/not"), SizeIs(Le(3)));
    before = canary;
  }
  EXPECT_NEAR(topSpeed, 300, 3);
  // Two of the five perches, at -300 and 1300, lie outside the 1024 wide scene.
  EXPECT_THAT(perches, UnorderedElementsAre(Pair(926, 360), Pair(110, 590), Pair(-300, 300),
                                            Pair(1300, 400), Pair(705, 245)));
  // With the upper bound checked at every look, this shows that notes are still coming after four
  // minutes.
  EXPECT_THAT(findAll("SceneGameMap/not"), SizeIs(Ge(2)));
}

}  // namespace
}  // namespace kobumi::harness
