/*
 * Opens the result screen as if a game had just ended and checks the award, the saved totals and
 * the ways out. A helper sets the game and score that the screen reads, clears the event log and
 * opens the screen; the tests then wait for as much of the award as they need. Totals and best
 * scores carry over from one visit to the next, also across launches, so expected numbers build up
 * within a test.
 */
#include <filesystem>
#include <functional>

#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "runtime/CustomVar.h"
#include "runtime/RuvoUserData.h"
#include "runtime/Vocabulary.h"
#include "support/AppTest.h"
#include "support/SmallDisk.h"

namespace kobumi::harness {
namespace {

using namespace testing;
using enum CustomVar::GameId;

// Until the buttons have grown, with three stars.
constexpr double kWholeAward = 7.1;

class ResultTest : public AppTest {
 protected:
  void SetUp() override { launchInto("SceneGameMap"); }

  // Returns the time at which the screen opens.
  double finish(int game, int score) {
    // Game and score must be set before the screen opens, since it takes them from here.
    CustomVar::idGame = game;
    CustomVar::score = score;
    forgetEvents();
    const double start = app->time();
    app->open("SceneResult");
    return start;
  }

  static int starsShown() {
    // Looks at the width because a star picture may be in the scene without having any size.
    return static_cast<int>(std::ranges::count_if(
        findAll("SceneResult/Bintang"), [](const Sight& star) { return star.box.width > 0; }));
  }
};

TEST_F(ResultTest, TheScoreDecidesTheStarsAndEachJoinsTheTotal) {
  struct Case {
    int game;
    const char* picture;
    std::vector<std::pair<int, int>> starsByScore;
  };
  // Scores on both sides of each limit: one point earns the first star, and the second and third
  // come at 100 and 200, 250 and 500, or 75 and 150. The melody game gives three stars even for a
  // score of 0.
  const Case kCases[]{
      {EggGame, "TangkapTelur", {{0, 0}, {1, 1}, {99, 1}, {100, 2}, {199, 2}, {200, 3}}},
      {DragonflyGame, "TangkapCapung", {{0, 0}, {1, 1}, {249, 1}, {250, 2}, {499, 2}, {500, 3}}},
      {FishGame, "TangkapIkan", {{0, 0}, {1, 1}, {74, 1}, {75, 2}, {149, 2}, {150, 3}}},
      {MelodyGame, "BermainMusik", {{0, 3}}},
  };
  // Runs on through all rows, as the app is not restarted: 9 stars from each of the first three
  // games and 3 from the last make 30.
  int total = 0;
  for (const auto& [game, picture, starsByScore] : kCases) {
    for (const auto& [score, stars] : starsByScore) {
      SCOPED_TRACE(concat(picture, " with ", score));
      finish(game, score);
      app->wait(kWholeAward);
      total += stars;
      EXPECT_EQ(starsShown(), stars);
      EXPECT_EQ(readLabels().front(), concat(total));
      // Total, score and best score; the melody game shows the total alone.
      EXPECT_THAT(readLabels(), SizeIs(game == MelodyGame ? 1 : 3));
      EXPECT_THAT(findAll("IconGame"), ElementsAre(Field(&Sight::image, HasSubstr(picture))));
      EXPECT_THAT(music(), SizeIs(stars > 0 ? 1 : 0));
    }
  }
}

TEST_F(ResultTest, TheAwardPlaysInOrderAndCannotBeLeftBeforeEveryStarIsCounted) {
  const double start = finish(EggGame, 200);
  // Keeps trying to leave during the whole award, until shortly after the last star is counted at
  // 5.9 s.
  while (app->time() < start + 6.7) {
    app->back();
    app->tap({533, 286});
  }
  EXPECT_EQ(App::screen(), "SceneResult");

  // Matches one event by part of its name and by its time, counted from the opening of the screen,
  // to within 0.06 s.
  const auto heard = [start](const char* sound, double seconds) {
    return AllOf(Field(&Event::subject, HasSubstr(sound)),
                 Field(&Event::time, DoubleNear(start + seconds, 0.06)));
  };
  EXPECT_THAT(
      events(Event::Kind::Effect),
      ElementsAre(heard("starhit1", 1), heard("starhit2", 1.4), heard("starhit3", 1.8),
                  heard("applause", 2.1), heard("result/", 2.5), heard("cringLong", 2.5),
                  heard("cringShort", 3.9), heard("cringShort", 4.9), heard("cringShort", 5.9)));
  // The theme starts once, during the award, so going home afterwards must not start it again.
  EXPECT_THAT(events(Event::Kind::Music), ElementsAre(heard("theme", 4.1)));

  app->wait(0.35);
  tapOn("ButtonHome");
  EXPECT_TRUE(app->until("SceneGameMap", 0.4));
  EXPECT_THAT(music(), SizeIs(1)) << "the theme plays on";
}

TEST_F(ResultTest, HomeAfterNoStarBringsTheThemeBack) {
  finish(FishGame, 0);
  app->wait(kWholeAward);
  // Without a star no music has begun, so here it is the way home that has to start the theme.
  EXPECT_THAT(music(), IsEmpty());
  tapOn("ButtonHome");
  EXPECT_TRUE(app->until("SceneGameMap", 0.4));
  EXPECT_THAT(music(), ElementsAre("sfx/theme"));
}

TEST_F(ResultTest, TheTotalAndEachGamesBestScoreSurviveARestart) {
  finish(EggGame, 320);
  app->wait(kWholeAward);
  finish(DragonflyGame, 1210);
  // The app is ended with one star counted and two on their way.
  app->wait(4.2);

  launchInto("SceneGameMap");
  // Worth two stars, but the labels are read at once and the next screen opens before any is
  // counted, so the total stays 4.
  finish(EggGame, 150);
  EXPECT_THAT(readLabels(), ElementsAre("4", "0150", "0320"));
  finish(DragonflyGame, 0);
  EXPECT_THAT(readLabels(), ElementsAre("4", "0000", "1210"));
  finish(FishGame, 30);
  EXPECT_THAT(readLabels(), ElementsAre("4", "0030", "0030"));
  // Restarting right after the opening shows that the best score is stored at once, while the
  // stars are not yet counted.
  finish(EggGame, 330);

  launchInto("SceneGameMap");
  finish(EggGame, 10);
  EXPECT_THAT(readLabels(), ElementsAre("4", "0010", "0330"));
}

TEST_F(ResultTest, StarsWonOnAFullDiskAreSavedOnceThereIsRoom) {
  const test::SmallDisk disk(folder.path() + "/disk", 1 << 20);
  if (!disk.isMounted()) GTEST_SKIP() << "A small disk cannot be mounted here";
  options.dataDir = folder.path() + "/disk/data";
  // Reads the stored total through a store of its own, so it sees what is on the disk and not what
  // the running app remembers.
  const auto starsOnDisk = [] {
    const std::string entry =
        engine::KeyValueStore(engine::files())
            .getString(RuvoUserData::_EncryptString("jumlahBintang", true), "");
    return RuvoUserData::_DecryptInt(entry);
  };
  const auto winThreeStars = [this] {
    finish(MelodyGame, 0);
    app->wait(kWholeAward);
    return std::stoi(readLabels().front());
  };
  // Each entry is an occasion on which the unsaved stars must be written. It returns the total
  // then shown, or 0 where no total is read.
  const std::pair<const char*, std::function<int()>> savings[] = {
      {"the next award", winThreeStars},
      {"going to the background",
       [this] {
         app->background();
         return 0;
       }},
      {"the exit",
       [this] {
         launchInto("SceneGameMap");
         return 0;
       }},
  };

  launchInto("SceneGameMap");
  for (const auto& [saving, save] : savings) {
    SCOPED_TRACE(saving);
    // Undoes the background of the round before.
    app->foreground();
    disk.fill();
    int shown = winThreeStars();
    // The screen already counts the new stars while the disk still has the total from before them.
    EXPECT_EQ(starsOnDisk(), shown - 3);
    disk.makeRoom();
    // The larger value is the total to expect: starting from none, the first round shows 3 and its
    // second award 6, while a saving that returns 0 leaves the number as it was.
    shown = std::max(shown, save());
    EXPECT_EQ(starsOnDisk(), shown);
  }
  // The app has to end while the disk is still there, because the disk object goes at the end of
  // this test.
  quit();
}

TEST_F(ResultTest, ReplayAndTheBackKeyOpenTheSameGameWithoutItsTitle) {
  for (const auto& [game, screen] : {std::pair{EggGame, "SceneGame2TangkapTelurDrag"},
                                     {DragonflyGame, "SceneGame3TangkapCapung"},
                                     {FishGame, "SceneGame5TangkapIkan"},
                                     {MelodyGame, "SceneGame4Musik"}}) {
    SCOPED_TRACE(screen);
    finish(game, 10);
    app->wait(kWholeAward);
    forgetEvents();
    // The fish game takes the back key and the others the button, so both ways are covered.
    game == FishGame ? app->back() : tapOn("ButtonReplay");
    EXPECT_TRUE(app->until(screen, 0.4));
    // The number of the music is one above that of the game.
    EXPECT_THAT(music(), ElementsAre(concat("sfx/gameplay", game + 1)));
    EXPECT_THAT(effects(), AllOf(Contains("sfx/touch").Times(2), Each(Not(HasSubstr("title")))));
  }
}

TEST_F(ResultTest, WhatAGameHasNoUseForIsThereButHidden) {
  finish(MelodyGame, 0);
  std::vector<std::string> hidden;
  for (const Sight& sight : lookAtScene()) {
    if (sight.visible || sight.image.ends_with("ButtonReplay1.png")) continue;
    if (sight.image.starts_with("SceneResult/") || sight.type == "label") {
      // A picture is told by its file name and a label by its text, so joining the two names
      // either.
      hidden.push_back(sight.image + sight.text);
    }
  }
  EXPECT_THAT(hidden,
              ElementsAre(HasSubstr("LabelNilai"), HasSubstr("IconGameTangkapCapung"),
                          HasSubstr("IconGameTangkapIkan"), HasSubstr("IconGameTangkapTelur"),
                          HasSubstr("TeksTangkapCapung"), HasSubstr("TeksTangkapIkan"),
                          HasSubstr("TeksTangkapTelur"), "9999", "9999"));
}

TEST_F(ResultTest, TheSixSparklesKeepApart) {
  // Repeated because a single arrangement could keep apart by chance.
  for (int visit = 0; visit < 20; ++visit) {
    finish(MelodyGame, 0);
    const std::vector<Sight> sparkles = findAll("PialaKelip");
    ASSERT_THAT(sparkles, SizeIs(6));
    // In the trophy's space as they were placed, before they began to turn and twinkle.
    const auto placedBox = [](const Sight& sparkle) {
      // The unscaled size and the node's own position leave out the turning and twinkling.
      const Size size = sparkle.node->contentSize();
      return Rect::at(sparkle.node->position() - size.centre(), size);
    };
    for (const Sight& one : sparkles) {
      ASSERT_EQ(one.node->contentSize(), (Size{36, 36}));
      // Every sparkle meets itself, so exactly one match means that it touches no other.
      EXPECT_THAT(sparkles, Contains(Truly([&](const Sight& other) {
                              return placedBox(other).intersects(placedBox(one));
                            })).Times(1));
    }
  }
}

TEST_F(ResultTest, ItAndTheDressUpGameWaitForACachedCrossPromotion) {
  const std::string cache = options.dataDir + "/internal";
  std::filesystem::create_directories(cache);
  // The promotion is shown if its picture is in the cache, and a capture of the current screen
  // serves as one. It must be there before the screens below are opened.
  ASSERT_TRUE(app->capture().savePng(cache + "/unit_exit_ads_id_ads.png"));

  for (const char* screen : {"SceneResult", "SceneGame1Warna"}) {
    SCOPED_TRACE(screen);
    app->open(screen);
    // The result screen cannot be left any sooner.
    app->wait(kWholeAward);
    forgetEvents();
    tapOn("ButtonHome");
    app->wait(3);
    EXPECT_THAT(javaCalls(), Contains(HasSubstr("hideBanner")));
    ASSERT_EQ(App::screen(), "RuvoCrossAdsInterstitial");
    // Closing the promotion completes the way to the map that the home button began.
    app->back();
    EXPECT_TRUE(app->until("SceneGameMap", 1));
  }
}

}  // namespace
}  // namespace kobumi::harness
