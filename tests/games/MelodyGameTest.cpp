#include <random>
#include <set>

#include "harness/MelodyPlayer.h"
#include "runtime/Vocabulary.h"
#include "support/AppTest.h"

namespace kobumi::harness {
namespace {

using namespace testing;

const std::vector<std::string> kBirds{"kenari", "dara", "kakaktua", "hantu", "elang"};

class MelodyGameTest : public AppTest {
 protected:
  void start() {
    launchInto("SceneGame4Musik");
    player.emplace(*app);
  }

  // Waits for the next melody, and until taps count.
  std::vector<std::string> listen() {
    const auto handovers = [this] { return std::ranges::count(effects(), "sfx/bersiap"); };
    EXPECT_TRUE(app->until([&, before = handovers()] { return handovers() > before; }, 15));
    app->wait(1.9);
    return player->birdsToTap();
  }

  void repeat(const std::vector<std::string>& melody) {
    for (const std::string& bird : melody) {
      player->tapBird(bird);
      app->wait(1.05);
    }
  }

  void tapAnotherThan(const std::string& bird) {
    player->tapBird(kBirds[bird == kBirds[0] ? 1 : 0]);
  }
  static std::size_t stars() { return findAll("SceneGame4Musik/Bintang").size(); }

  std::optional<MelodyPlayer> player;
};

TEST_F(MelodyGameTest, FiveGrowingMelodiesWinThreeStarsOnTheResultScreen) {
  for (const std::uint32_t seed : {1, 2, 3, 4}) {
    SCOPED_TRACE(concat("seed ", seed));
    options.seed = seed;
    options.frame = {seed % 2 == 0 ? 1366.0f : 1024.0f, 768};
    start();
    for (std::size_t won = 0; const std::size_t notes : {2, 2, 2, 3, 3, 4}) {
      const std::vector<std::string> melody = listen();
      ASSERT_THAT(std::set(melody.begin(), melody.end()), SizeIs(notes));
      repeat(melody);
      ASSERT_EQ(stars(), won++);
    }

    // The ending takes no notice of any tap.
    app->wait(0.3);
    forgetEvents();
    for (const double end = app->time() + 1.4; app->time() < end;) {
      for (const std::string& bird : kBirds) player->tapBird(bird);
    }
    EXPECT_THAT(effects(), IsEmpty());
    ASSERT_TRUE(app->until("SceneResult", 0.7));
    app->wait(7);
    EXPECT_TRUE(find("IconGameBermainMusik"));
    EXPECT_THAT(readLabels(), ElementsAre(concat(3 * seed)));
  }
}

TEST_F(MelodyGameTest, TheTutorialNumbersTheBirdsAndPointsAfterAWrongTap) {
  start();
  const double opened = app->time();
  const std::vector<std::string> melody = listen();
  EXPECT_NEAR(app->time() - opened, 7.75 + 2 * 1.5 + 1.9, 0.1);
  EXPECT_THAT(effects(), Not(Contains("sfx/perhatikan")));

  for (int number = 1; const std::string& bird : melody) {
    const Vec2 badge = see(concat("Angka", number++)).position;
    EXPECT_THAT(badge, IsWithin(25.1f, see("udara/" + bird).position + Vec2{0, 75}));
    tapAnotherThan(bird);
    EXPECT_THAT(effects().back(), StartsWith("sfx/oo"));
    EXPECT_THAT(see("Pointer").position, IsWithin(15, badge));
    EXPECT_EQ(see("PanelBintang").position.y, 1117);
    repeat({bird});
  }
  app->wait(1);
  EXPECT_THAT(findAll("Angka"), IsEmpty());
  EXPECT_THAT(see("PanelBintang").position, IsAt(872, 717));
  EXPECT_EQ(effects().back(), "sfx/perhatikan");
}

TEST_F(MelodyGameTest, AWrongTapBringsANewMelodyOfTheSameLengthAndCostsNoStar) {
  start();
  for (int level = 0; level < 3; ++level) repeat(listen());
  const std::vector<std::string> lost = listen();
  ASSERT_THAT(lost, SizeIs(3));
  repeat({lost[0]});
  tapAnotherThan(lost[1]);
  EXPECT_THAT(effects().back(), StartsWith("sfx/oo"));

  forgetEvents();
  app->wait(0.6);
  repeat({lost[1]});
  EXPECT_THAT(effects(), IsEmpty());
  const std::vector<std::string> next = listen();
  EXPECT_THAT(next, SizeIs(3));
  EXPECT_EQ(stars(), 2);
  repeat(next);
  EXPECT_EQ(stars(), 3);
}

TEST_F(MelodyGameTest, ItCanStillBeWonAfterWildTapping) {
  for (const std::uint32_t seed : {1, 2, 3, 4}) {
    SCOPED_TRACE(concat("seed ", seed));
    options.seed = seed;
    start();
    std::minstd_rand whim(seed);
    for (const double end = app->time() + 13.5 * seed; app->time() < end;) {
      player->tapBird(kBirds[whim() % kBirds.size()]);
    }
    ASSERT_TRUE(player->playToTheEnd());
    EXPECT_EQ(App::screen(), "SceneResult");
  }
}

TEST_F(MelodyGameTest, HomeInMidSongSilencesTheBirds) {
  start();
  app->wait(9.1);
  forgetEvents();
  tapOn("ButtonHome");
  ASSERT_TRUE(app->until("SceneGameMap", 0.4));
  EXPECT_THAT(effects(), Each(Not(HasSubstr("hewan"))));
  EXPECT_THAT(music(), ElementsAre("sfx/theme"));
}

// Between the fifth star and the result screen the child may still leave, and then stays away.
TEST_F(MelodyGameTest, HomeOrBackJustBeforeTheResultOpensTheMapForGood) {
  for (const bool byHome : {true, false}) {
    SCOPED_TRACE(byHome ? "Home" : "back");
    start();
    for (int melody = 0; melody < 6; ++melody) repeat(listen());
    // The result screen would come 0.2 s later.
    app->wait(1.75);
    forgetEvents();
    byHome ? tapOn("ButtonHome") : app->back();
    app->wait(3);
    EXPECT_THAT(subjects(Event::Kind::Screen), ElementsAre("SceneGameMap"));
    EXPECT_THAT(effects(), ElementsAre("sfx/touch", "sfx/touch", "sfx/title_pilih_bermain"));
  }
}

}  // namespace
}  // namespace kobumi::harness
