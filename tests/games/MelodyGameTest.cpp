#include <algorithm>
#include <optional>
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

  // Waits for the next melody, and as long again as it takes until taps count.
  std::vector<std::string> listen(double handover = 1.9) {
    const auto handovers = [this] { return std::ranges::count(effects(), "sfx/bersiap"); };
    EXPECT_TRUE(app->until([&, before = handovers()] { return handovers() > before; }, 15));
    app->wait(handover);
    return player->birdsToTap();
  }

  std::vector<std::string> heardOnTapping(const std::string& bird) {
    forgetEvents();
    player->tapBird(bird);
    return effects();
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
  static Rect boxOf(const std::string& bird) { return see("udara/" + bird + "/").box; }

  // The bird that a tap there is for: the first, in bird order, whose box holds it.
  static std::optional<std::string> birdAt(Vec2 point) {
    const auto holds = [point](const std::string& bird) { return boxOf(bird).contains(point); };
    const auto found = std::ranges::find_if(kBirds, holds);
    return found == kBirds.end() ? std::nullopt : std::optional(*found);
  }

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
      if (won == 1) continue;
      // The star has grown, and sparkles.
      app->wait(0.25);
      const Sight star = findAll("SceneGame4Musik/Bintang").back();
      EXPECT_EQ(star.node->scale(), Vec2(1, 1));
      std::vector<Sight> nodes = lookAtScene();
      std::erase_if(nodes, [](const Sight& node) { return node.type != "particles"; });
      ASSERT_THAT(nodes, Not(IsEmpty()));
      EXPECT_EQ(nodes.back().position, star.position);
    }

    // The ending takes no notice of any tap, and the birds hop for joy.
    EXPECT_GT(see("udara/kenari/").position.y, 391 + 30);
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

// The birds are taken at their boxes, wings, tails and all, as they stand at the moment of the tap;
// where two boxes overlap, the earlier bird takes it. A tap on another bird than the one awaited is
// told by "sfx/oo", and the tutorial forgives it. The overlaps tell most where the later bird is
// awaited, as the eagle is in this melody.
TEST_F(MelodyGameTest, EachBirdAnswersATapAnywhereOnItselfAndNoneBesideIt) {
  struct Spot {
    const char* where;
    // Shares of the box's width and height.
    Vec2 share;
    // One point further in, or out when negative.
    Vec2 inward;
  };
  const Spot kSpots[]{
      {"the left edge", {0, 0.5f}, {1, 0}},
      {"the right edge", {1, 0.5f}, {-1, 0}},
      {"the foot", {0.5f, 0}, {0, 1}},
      {"the top", {0.5f, 1}, {0, -1}},
  };
  for (const float width : {1024.0f, 1366.0f}) {
    SCOPED_TRACE(concat("a window ", static_cast<int>(width), " wide"));
    options.frame = {width, 768};
    start();
    const std::vector<std::string> melody = listen();
    const auto tapAt = [&](Vec2 point, const std::string& awaited, const std::string& where) {
      const std::optional<std::string> hit = birdAt(point);
      if (hit == awaited) return;
      forgetEvents();
      app->tap(point);
      EXPECT_THAT(effects(),
                  Conditional(hit.has_value(), ElementsAre(StartsWith("sfx/oo")), IsEmpty()))
          << where;
    };
    const auto tryAround = [&](const std::string& bird, const std::string& awaited) {
      for (const auto& [where, share, inward] : kSpots) {
        for (const float nudge : {1.0f, -1.0f}) {
          const Rect box = boxOf(bird);
          const Vec2 point =
              box.origin() + Vec2{share.x * box.width, share.y * box.height} + inward * nudge;
          tapAt(point, awaited, concat(nudge > 0 ? "on " : "beside ", where, " of ", bird));
        }
      }
      for (const std::string& other : kBirds) {
        const Rect mine = boxOf(bird);
        const Rect theirs = boxOf(other);
        if (other == bird || !mine.intersects(theirs)) continue;
        const Vec2 low{std::max(mine.x, theirs.x), std::max(mine.y, theirs.y)};
        const Vec2 high{std::min(mine.right(), theirs.right()), std::min(mine.top(), theirs.top())};
        tapAt((low + high) / 2, awaited, concat("where ", bird, " overlaps ", other));
      }
    };
    for (const std::string& bird : kBirds) {
      if (bird != melody[0]) tryAround(bird, melody[0]);
    }
    repeat({melody[0]});
    tryAround(melody[0], melody[1]);
  }
}

// The child's turn begins 1.85 s after "sfx/bersiap", each right tap holds the next off while its
// bird sings for 1 s, and the next level begins 3 s after the last.
TEST_F(MelodyGameTest, TapsCountOnlyOnceTheBirdsAreDone) {
  start();
  repeat(listen());
  const std::vector<std::string> melody = listen(1.8);
  EXPECT_THAT(heardOnTapping(melody[0]), IsEmpty());
  app->wait(0.1);
  EXPECT_THAT(heardOnTapping(melody[0]), ElementsAre("sfx/hewan/" + melody[0]));
  app->wait(0.9);
  EXPECT_THAT(heardOnTapping(melody[1]), IsEmpty());
  app->wait(0.1);
  EXPECT_THAT(heardOnTapping(melody[1]), ElementsAre("sfx/hewan/" + melody[1]));
  const double won = app->time();
  ASSERT_TRUE(app->until([&] { return Value(effects(), Contains("sfx/perhatikan")); }, 4));
  EXPECT_NEAR(app->time() - won, 3, 0.05);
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
