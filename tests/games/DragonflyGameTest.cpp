#include "harness/CatchingPlayers.h"
#include "runtime/Vocabulary.h"
#include "support/AppTest.h"

namespace kobumi::harness {
namespace {

using namespace testing;

constexpr std::string_view kDragonfly = "capung/skeleton";
constexpr std::string_view kButterfly = "kupu/skeleton";

class DragonflyGameTest : public AppTest {
 protected:
  DragonflyGameTest() { launchInto("SceneGame3TangkapCapung"); }

  static Vec2 net() { return see("JaringBelakang").position; }

  void drag(std::initializer_list<Vec2> way) {
    app->down(net());
    for (const Vec2 point : way) app->move(point);
    app->up(net());
  }

  // Ends with the net parked low, where nothing flies at first.
  void startPlay() {
    ASSERT_TRUE(DragonflyPlayer(*app).passTutorial());
    ASSERT_TRUE(app->until([&] { return Value(effects(), Contains("sfx/loop_capung")); }, 5));
    drag({{512, 0}});
  }

  // Waits until one of a kind is in the middle of the screen with no other near it.
  Sight lone(std::string_view kind) {
    Sight found;
    EXPECT_TRUE(app->until(
        [&] {
          return std::ranges::any_of(findAll(kind), [&](const Sight& insect) {
            found = insect;
            const auto isNear = [&](const Sight& other) {
              const Vec2 gap = other.position - insect.position;
              return std::abs(gap.x) < 100 && std::abs(gap.y) < 130;
            };
            return std::abs(insect.position.x - 512) < 300 && insect.position.y > 200 &&
                   std::ranges::count_if(findAll("/skeleton"), isNear) == 1;
          });
        },
        10));
    forgetEvents();
    return found;
  }
};

TEST_F(DragonflyGameTest, TheTutorialTeachesCatchingAndThenDodging) {
  app->wait(6.9);
  drag({{456, 530}});
  EXPECT_THAT(net(), IsAt(784, 337)) << "the dragonfly is still on its way";

  app->wait(0.3);
  EXPECT_TRUE(find("HELPER"));
  drag({{456, 530}, {456, 100}});
  EXPECT_THAT(net(), IsAt(456, 530)) << "the catch ends the drag";
  EXPECT_TRUE(find("NilaiPlus10"));
  EXPECT_FALSE(find("HELPER") || find(kDragonfly));

  // The second pointer shows a pull well past the 200 that the tutorial asks for.
  app->wait(2.6 + 1.8);
  EXPECT_THAT(see("HELPER2").position, IsAt(456, 180));
  // The net finds nothing more where the dragonfly was caught.
  drag({{457, 530}, {356, 500}, {456, 330}});
  EXPECT_TRUE(find("HELPER2") && find(kButterfly));
  drag({{456, 329}});
  EXPECT_FALSE(find("HELPER2"));

  app->wait(4.1);
  EXPECT_THAT(effects(), ElementsAre("sfx/quest_bermain_menangkap_capung", "sfx/hit",
                                     "sfx/quest_bermain_menangkap_capungadd", "sfx/loop_capung"));
  EXPECT_THAT(readLabels(), ElementsAre("01:00", "0000"));
}

TEST_F(DragonflyGameTest, TheNetTurnsWithTheDragAndCannotBeLost) {
  app->wait(7.2);
  const auto bagSide = [] { return see("JaringDepan").position.x - net().x; };
  drag({{800, 300}, {820, 300}, {820, 200}});
  EXPECT_EQ(bagSide(), -90);

  // By its bag, clear of the pole.
  app->down({700, 270});
  app->move({-400, -900});
  EXPECT_EQ(bagSide(), 90);
  EXPECT_THAT(net(), IsAt(0, 0));
}

// The ring is 20 by 50 points, its centre 65 right of and 205 above the back net's lower left
// corner, and a dragonfly that it touches by one point is caught. The tutorial's dragonfly hovers
// where it is.
TEST_F(DragonflyGameTest, TheRingCatchesADragonflyItTouchesAndNotOnePointAway) {
  const std::pair<const char*, Vec2> kSides[]{
      {"left", {-1, 0}}, {"right", {1, 0}}, {"below", {0, -1}}, {"above", {0, 1}}};
  for (const auto& [side, away] : kSides) {
    for (const float overlap : {1.0f, -1.0f}) {
      SCOPED_TRACE(concat("the ring ", side, overlap > 0 ? ", touching" : ", a point away"));
      launchInto("SceneGame3TangkapCapung");
      ASSERT_TRUE(app->until([] { return find("HELPER").has_value(); }, 8));
      app->down(net());
      const Rect dragonfly = see(kDragonfly).box;
      const Vec2 reach{dragonfly.width / 2 + 10 - overlap, dragonfly.height / 2 + 25 - overlap};
      const Vec2 ring = dragonfly.centre() + Vec2{away.x * reach.x, away.y * reach.y};
      app->move(ring - Vec2{65, 205} + see("JaringBelakang").box.size().centre());
      EXPECT_EQ(find(kDragonfly).has_value(), overlap < 0);
    }
  }
}

TEST_F(DragonflyGameTest, ASweepCatchesEitherKindOnceAndTheScoreStopsAtZero) {
  startPlay();
  const auto sweep = [&](std::string_view kind) {
    const Vec2 insect = lone(kind).box.centre() - Vec2{0, 75};
    drag({insect, insect + Vec2{1, 0}, {512, 0}});
    return readLabels().at(1);
  };
  EXPECT_EQ(sweep(kButterfly), "0000");
  EXPECT_THAT(effects(), ElementsAre("sfx/tet"));
  EXPECT_EQ(sweep(kDragonfly), "0010");
  EXPECT_THAT(effects(), ElementsAre("sfx/hit"));
  EXPECT_EQ(sweep(kButterfly), "0008");
}

TEST_F(DragonflyGameTest, AStillNetCatchesOnlyWhatFliesIntoItsMouth) {
  startPlay();
  for (const bool facesIt : {false, true}) {
    const Sight insect = lone(kDragonfly);
    const auto dragonfly = insect.node->shared_from_this();
    const float heading = dragonfly->scale().x;
    const Vec2 ahead = insect.box.centre() + Vec2{heading * 100, -75};
    drag({ahead + Vec2{facesIt ? heading : -heading, 0}, ahead});
    app->wait(0.5);
    EXPECT_EQ(dragonfly->isVisible(), !facesIt);
    drag({{512, 0}});
  }
}

TEST_F(DragonflyGameTest, ASeedGivesKindSideHeightDriftAndRiseInThatOrder) {
  startPlay();
  seedRandom(5);
  const std::string_view kind = randomInt(1, 2) == 1 ? kDragonfly : kButterfly;
  const bool fliesLeft = randomInt(1, 2) == 1;
  const auto height = static_cast<float>(randomInt(150, 560));
  const auto drift = static_cast<float>(randomInt(-150, 150));
  const auto rise = static_cast<float>(randomInt(-20, 20));
  seedRandom(5);

  const Vec2 start{fliesLeft ? 1324.0f : -300.0f, height};
  ASSERT_TRUE(app->until([&] { return find(kind) && see(kind).position == start; }, 0.5));
  const Node& insect = *see(kind).node;
  app->wait(3.5);
  EXPECT_THAT(insect.position(), IsAt(fliesLeft ? 442 : 582, height + (drift + rise) / 2, 0.1f));
}

}  // namespace
}  // namespace kobumi::harness
