// What holds for every catching game: the frame, the countdown, and that it can be won.
#include <functional>
#include <memory>
#include <random>
#include <set>

#include "engine/scene/Director.h"

#include "harness/CatchingPlayers.h"
#include "runtime/CustomVar.h"
#include "runtime/Vocabulary.h"
#include "support/AppTest.h"

namespace kobumi::harness {
namespace {

using namespace testing;

// Puts four catching-game screens through the same tests, one row of kGames at a time. A row gives
// the figures to expect of its screen and the factory for the simulated player that plays it. Each
// test calls start() first, since this launches the screen and only then builds the player on the
// running app. From there the player's turns drive the game, while the tests read the clock from
// label 0, the score from label 1, and the outcome from the recorded events and CustomVar's global
// state.
struct Game {
  std::string_view screen;
  // The name that the logScreen call must carry. It differs from `screen` for the dragging egg
  // game, which reports itself under the name of the other one.
  std::string_view reportedAs;
  int id;
  // In seconds. Home must still be dead about 1.8 s after this delay and work 0.2 s later: with
  // 3.5, dead at 5.3 s and alive at 5.5 s.
  double homeDelay;
  int threeStars;
  // How often something new comes at the end of play: an egg or the pop-up of a broken one, an
  // insect, an animal.
  double spawnEvery;
  std::function<std::unique_ptr<CatchingPlayer>(App&)> player;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName makes the test
// names from it. So each row needs a screen name of its own, made of letters, digits and
// underscores.
void PrintTo(const Game& game, std::ostream* out) { *out << game.screen; }

template <class Player>
std::unique_ptr<CatchingPlayer> make(App& app) {
  return std::make_unique<Player>(app);
}

const Game kGames[]{
    {"SceneGame2TangkapTelurDrag", "SceneGame2TangkapTelur", 1, 3.5, 200, 1, make<EggPlayer>},
    {"SceneGame2TangkapTelur", "SceneGame2TangkapTelur", 1, 1.5, 200, 1, make<ArrowEggPlayer>},
    {"SceneGame3TangkapCapung", "SceneGame3TangkapCapung", 2, 2.5, 500, 0.45,
     make<DragonflyPlayer>},
    {"SceneGame5TangkapIkan", "SceneGame5TangkapIkan", 3, 2.5, 150, 2, make<FishPlayer>},
};

class TimedGameTest : public AppTest, public WithParamInterface<Game> {
 protected:
  using Nodes = std::set<std::weak_ptr<Node>, std::owner_less<>>;

  const Game& game = GetParam();
  std::unique_ptr<CatchingPlayer> player;

  void start() {
    launchInto(game.screen);
    player = game.player(*app);
  }

  // Wants an exact match, so no turn may last so long that it skips the whole second that `time`
  // is shown. The limit of 120 s in app time ends a game that is stuck. A failed assertion leaves
  // only this helper, and the calling test goes on.
  void playUntilTheClockShows(const std::string& time) {
    const double limit = app->time() + 120;
    while (readLabels().at(0) != time && app->time() < limit) player->takeTurn();
    ASSERT_EQ(readLabels().at(0), time);
  }

  static std::weak_ptr<Node> gameLayer() { return director().runningScene()->children().front(); }

  // Returns `lead` seconds before the next new thing is due on the game's layer.
  void waitUntilSomethingIsDue(double lead) {
    const std::shared_ptr<Node> layer = gameLayer().lock();
    // Ordered by owner, a weak pointer still tells its node apart after that node is gone, so a
    // later node at the same address counts as new.
    Nodes seen(layer->children().begin(), layer->children().end());
    const auto somethingCame = [&] {
      // The insertion is what tests for a newcomer: it succeeds only for a child not seen before.
      return std::ranges::count_if(layer->children(),
                                   [&](const auto& child) { return seen.insert(child).second; });
    };
    ASSERT_TRUE(app->until(somethingCame, game.spawnEvery + 0.1));
    // Counted from the arrival just seen: with 0.45 s between spawns and a lead of 0.15 s, this
    // waits 0.3 s.
    app->wait(game.spawnEvery - lead);
  }

  // Leaves by Home or the back key, and steps through the fade until the game is gone: nothing may
  // come onto its layer meanwhile.
  void leaveBy(std::string_view way) {
    // Must stay weak, because the loop below ends when the layer is destroyed, and a lasting
    // shared pointer would keep it alive.
    const std::weak_ptr<Node> layer = gameLayer();
    const Nodes before(layer.lock()->children().begin(), layer.lock()->children().end());
    // From here the log holds only what the leaving causes, which the caller then checks.
    forgetEvents();
    way == "Home" ? app->tap({57, 712}) : app->back();
    for (; !layer.expired(); app->step()) {
      for (const auto& child : layer.lock()->children()) {
        ASSERT_TRUE(before.contains(child)) << "something new came during the fade";
      }
    }
  }

  // Three fingers that land, wander and lift anywhere but on Home, off the screen too.
  void fumble(double seconds) {
    // Seeded from the options, so a failing seed replays the same gestures.
    std::minstd_rand random(options.seed);
    const auto upTo = [&](unsigned limit) { return static_cast<float>(random() % limit); };
    std::array<bool, 3> isDown{};
    for (const double end = app->time() + seconds; app->time() < end;) {
      const auto finger = static_cast<int>(random() % isDown.size());
      bool& down = isDown.at(static_cast<std::size_t>(finger));
      if (!down) {
        // A finger lands at a height of 0 to 649, below Home, which the tests tap at 712. Only
        // moves go off the screen: x from -500 to 1499, y from -400 to 1199.
        app->down({upTo(1024), upTo(650)}, finger + 1);
        down = true;
      } else if (random() % 4 == 0) {
        app->up({}, finger + 1);
        down = false;
      } else {
        app->move({upTo(2000) - 500, upTo(1600) - 400}, finger + 1);
      }
    }
  }
};

TEST_P(TimedGameTest, APlayerEarnsThreeStars) {
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    options.seed = seed;
    options.frame.width = seed % 2 == 0 ? 1366 : 1024;
    start();
    // The star total carries over from launch to launch: the third seed starts at 6 and must end
    // at 9.
    const int starsBefore = 3 * static_cast<int>(seed - 1);

    ASSERT_TRUE(player->playToTheEnd());
    ASSERT_TRUE(app->until("SceneResult", 1));
    EXPECT_GE(CustomVar::score, game.threeStars);
    app->wait(7);
    EXPECT_EQ(CustomVar::jumlahBintang, starsBefore + 3);
  }
}

TEST_P(TimedGameTest, NoFumblingGetsTheTutorialStuck) {
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    options.seed = seed;
    start();
    // The fingers that are down at the end stay down, like a resting palm.
    fumble(5 + seed);
    // The clock starts from 01:00, so 00:50 shows that play went on past the tutorial.
    playUntilTheClockShows("00:50");
  }
}

TEST_P(TimedGameTest, TheCountdownRunsOutAndHandsOverTheScore) {
  options.frame.width = 1366;
  start();
  ASSERT_TRUE(player->passTutorial());
  EXPECT_THAT(readLabels(), ElementsAre("01:00", "0000"));
  ASSERT_TRUE(app->until([] { return readLabels().at(0) == "00:59"; }, 10));
  // The moment 00:59 appears is the zero point for the times below: 00:00 follows 59 s later, the
  // time-up at about 60 s and the result screen at 60.5 s.
  const double secondTick = app->time();
  // The panel keeps to the right edge: 1366 is 342 wider than 1024, so x is 731 + 342 = 1073.
  EXPECT_THAT(see("PanelWaktu").position, IsAt(731 + 2 * 171, 716));

  playUntilTheClockShows("00:30");
  // Stops 0.1 s short of the time-up, when the clock already shows 00:00 but the score has not
  // been handed over.
  app->wait(secondTick + 59.9 - app->time());
  const std::vector<Sight> nodes = lookAtScene();
  EXPECT_LT(std::ranges::count(nodes, false, &Sight::visible), 5) << "what is spent is removed";
  EXPECT_EQ(readLabels().at(0), "00:00");
  EXPECT_EQ(CustomVar::score, 0);

  ASSERT_TRUE(app->until([] { return CustomVar::score > 0; }, 0.2));
  EXPECT_EQ(CustomVar::score, std::stoi(readLabels().at(1)));
  forgetEvents();
  app->tap({683, 500});
  EXPECT_THAT(effects(), Not(Contains("sfx/lempar")));
  ASSERT_TRUE(app->until([] { return App::screen() == "SceneResult"; }, 1));
  EXPECT_NEAR(app->time(), secondTick + 60.5, 0.06);
}

TEST_P(TimedGameTest, HomeWorksOnceItHasFadedIn) {
  start();
  EXPECT_EQ(CustomVar::idGame, game.id);
  EXPECT_THAT(javaCalls(), Contains(HasSubstr(concat("logScreen(", game.reportedAs, ")"))));
  EXPECT_THAT(javaCalls(), Contains(HasSubstr("showBanner")));

  app->wait(game.homeDelay + 1.8);
  app->tap({57, 712});
  app->back();
  EXPECT_THAT(effects(), Not(Contains("sfx/touch")));

  app->wait(0.2);
  app->back();
  EXPECT_TRUE(app->until("SceneGameMap", 1));
}

TEST_P(TimedGameTest, HomeInMidGameLeavesQuietlyAndKeepsNoScore) {
  start();
  CustomVar::score = 77;
  playUntilTheClockShows("00:40");
  forgetEvents();
  app->down({57, 712}, 1);
  app->up({57, 712}, 1);

  ASSERT_TRUE(app->until("SceneGameMap", 0.5));
  EXPECT_THAT(effects(), Contains("sfx/touch").Times(2));
  EXPECT_THAT(events(Event::Kind::StopEffects), Not(IsEmpty()));
  EXPECT_THAT(music(), ElementsAre("sfx/theme"));
  // Longer than the 40 s left on the clock, so a countdown that outlived the game would show
  // itself by now.
  app->wait(60);
  EXPECT_EQ(App::screen(), "SceneGameMap");
  EXPECT_EQ(CustomVar::score, 77);
}

// A child who gives up at the end lands on the map for good: no result screen follows, even in
// the half second after the time-up, and the game's clock and its spawning stop as the fade begins.
TEST_P(TimedGameTest, LeavingAtTheEndOpensTheMapForGood) {
  enum class Moment { AsSomethingIsDue, AsTheTimeRunsOut, AfterTheTimeUp };
  struct Case {
    std::string_view way;
    Moment moment;
  };
  constexpr Case kCases[]{
      {"Home", Moment::AsSomethingIsDue}, {"back", Moment::AsSomethingIsDue},
      {"Home", Moment::AsTheTimeRunsOut}, {"back", Moment::AsTheTimeRunsOut},
      {"Home", Moment::AfterTheTimeUp},   {"back", Moment::AfterTheTimeUp},
  };
  // No game scores an odd number.
  constexpr int kEarlierScore = 77;
  for (const auto& [way, moment] : kCases) {
    SCOPED_TRACE(concat(way, " at moment ", static_cast<int>(moment)));
    start();
    CustomVar::score = kEarlierScore;
    ASSERT_TRUE(player->passTutorial());
    if (moment == Moment::AsSomethingIsDue) {
      playUntilTheClockShows("00:05");
      // Waits at most 2.1 + 1.85 = 3.95 s, in the fish game, so the time-up is still ahead when
      // the child leaves.
      waitUntilSomethingIsDue(0.15);
    } else {
      playUntilTheClockShows("00:01");
      ASSERT_TRUE(app->until([] { return readLabels().at(0) == "00:00"; }, 1.1));
    }
    // The time-up comes one second after 00:00 appears, so it would fall 0.2 s into the leaving.
    if (moment == Moment::AsTheTimeRunsOut) app->wait(0.8);
    if (moment == Moment::AfterTheTimeUp) {
      ASSERT_TRUE(app->until([] { return CustomVar::score != kEarlierScore; }, 1.1));
      // Of the half second between the time-up and the result screen, 0.2 s is left.
      app->wait(0.3);
    }

    leaveBy(way);
    app->wait(3);
    EXPECT_EQ(App::screen(), "SceneGameMap");
    EXPECT_THAT(subjects(Event::Kind::Screen), ElementsAre("SceneGameMap"));
    EXPECT_THAT(effects(), ElementsAre("sfx/touch", "sfx/touch", "sfx/title_pilih_bermain"));
    EXPECT_THAT(music(), ElementsAre("sfx/theme"));
    // After the time-up the score has rightly been replaced, so only the earlier moments must keep
    // the old one.
    if (moment != Moment::AfterTheTimeUp) {
      EXPECT_EQ(CustomVar::score, kEarlierScore) << "the time-up came after all";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Games, TimedGameTest, ValuesIn(kGames), PrintToStringParamName());

}  // namespace
}  // namespace kobumi::harness
