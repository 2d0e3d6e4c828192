/*
 * Plays the fish-catching screen by tapping where a net should land, then checks sounds, labels
 * and the animals in the scene. The fixture launches the screen on construction, and a test either
 * stays in the tutorial or passes it and waits until just before the first animal. Throws need
 * time between them, because a tap during a flight is ignored.
 */
#include "harness/CatchingPlayers.h"
#include "runtime/Vocabulary.h"
#include "support/AppTest.h"

namespace kobumi::harness {
namespace {

using namespace testing;

constexpr Vec2 kPivot{512, 186.2f};

class FishGameTest : public AppTest {
 protected:
  FishGameTest() { launchInto("SceneGame5TangkapIkan"); }

  void waitForTheSquid() {
    ASSERT_TRUE(app->until([] { return find("HELPER").has_value(); }, 8.1));
    forgetEvents();
  }

  // Ends just before the first animal sets off.
  void startPlay() {
    ASSERT_TRUE(FishPlayer(*app).passTutorial());
    app->wait(6.3);
    forgetEvents();
  }

  void throwAt(Vec2 point) {
    app->tap(point);
    // Long enough for the net to land and go, so that the next throw is accepted.
    app->wait(1.3);
  }
};

TEST_F(FishGameTest, TheCannonAimsAndThrowsOneNetAtATime) {
  waitForTheSquid();
  // Height 222 is too low to throw at; the lowest aim below, at 186.2 + 100 + 0.1 = 286.3, works.
  app->tap({700, 222});
  EXPECT_THAT(effects(), IsEmpty());

  // Offsets from the pivot with the cannon's rotation. This is not the plain bearing: straight up
  // gives 10, and the left twin of 36.36 is 360 - 36.36 = 323.64.
  const std::pair<Vec2, float> aims[]{
      {{0, 170}, 10}, {{300, 300}, 36.36f}, {{-300, 300}, 323.64f}, {{400, 100}, 78.17f}};
  for (const auto& [offset, angle] : aims) {
    const Vec2 target = kPivot + offset + Vec2{0, 0.1f};
    app->tap(target);
    // Comes while the first net is out, so it may neither turn the cannon nor add a net.
    app->tap({100, 600});
    EXPECT_NEAR(see("Meriam.png").node->rotation(), angle, 0.01);

    // A fixed 0.2 s plus the way at 1555.4 a second: for {300, 300} that is 0.2 + 424.3 / 1555.4,
    // about 0.47 s.
    app->wait(0.2 + offset.length() / 1555.4);
    ASSERT_THAT(findAll("jaring"), SizeIs(1));
    EXPECT_THAT(see("jaring").position, IsAt(target.x, target.y));
    EXPECT_THAT(see("jaring").box.centre(), IsAt(target.x + 3.5f, target.y + 40))
        << "the picture lies on the box that catches";
    app->wait(1);
  }
}

TEST_F(FishGameTest, TheSquidWaitsToBeCaughtAndTheLessonFollows) {
  waitForTheSquid();
  const Rect squid = see("cumi").box;
  // The net's box is centred 40 above the tapped point, so 110 below the squid misses where 50
  // below catches.
  throwAt({squid.centre().x, squid.y - 110});
  throwAt({squid.right() + 70, squid.centre().y});
  EXPECT_TRUE(find("HELPER"));

  throwAt({squid.centre().x, squid.y - 50});
  EXPECT_FALSE(find("HELPER"));
  app->wait(1);
  EXPECT_TRUE(find("belut") && find("hiu") && find("lumba"));
  EXPECT_THAT(findAll("NilaiMinus2"), SizeIs(3));

  // The lesson's animals cost nothing.
  throwAt(see("hiu").box.centre());
  app->wait(2);
  EXPECT_THAT(findAll("laut/"), IsEmpty());
  EXPECT_THAT(effects(), ElementsAre("sfx/lempar", "sfx/lempar", "sfx/lempar", "sfx/cringVeryShort",
                                     "sfx/lempar", "sfx/bersiap"));
  EXPECT_THAT(readLabels(), ElementsAre("01:00", "0000"));
}

TEST_F(FishGameTest, ABadAnimalCostsAndSwimsOn) {
  startPlay();
  // Points are needed first, so that the loss can show: 10 - 2 gives the 0008 expected below.
  FishPlayer player(*app);
  while (readLabels().at(1) == "0000" && app->time() < 60) player.takeTurn();

  // The oldest free animal decides, so the net goes for a big one that is the oldest.
  Sight animal;
  ASSERT_TRUE(app->until([&] {
    const auto animals = findAll("laut/");
    const auto isInReach = [](const Sight& each) { return std::abs(each.position.x - 512) < 350; };
    const auto oldest = std::ranges::find_if(animals, isInReach);
    if (oldest == animals.end()) return false;
    animal = *oldest;
    return animal.box.width > 240 && std::abs(animal.position.x - 512) < 50;
  }));
  forgetEvents();
  throwAt(animal.box.centre());

  EXPECT_THAT(effects(), ElementsAre("sfx/lempar", AnyOf("sfx/oo1", "sfx/oo2")));
  EXPECT_EQ(readLabels().at(1), "0008");
  EXPECT_TRUE(animal.node->isVisible());
  // More than 300 in the 1.3 s of the throw shows that the animal was not held.
  EXPECT_GT(std::abs(animal.node->position().x - animal.position.x), 300);
}

TEST_F(FishGameTest, ASeedGivesTheAnimalsAndEachLooksWhereItSwims) {
  constexpr std::array kNames{"cumi",   "badut", "kuda_laut", "bintang_laut",
                              "gurita", "belut", "hiu",       "lumba"};
  // The way in which each is mirrored: 1 rightward, 2 leftward.
  constexpr std::array kMirrored{0, 1, 2, 0, 2, 2, 2, 1};
  startPlay();
  for (std::uint32_t seed = 1; seed <= 28; ++seed) {
    // The draws are made here first, and the same seed is then set again for the game to repeat
    // them. Their order and ranges must match the game's. The roll of 1 to 3 is used up for every
    // kind, but only kinds 4 to 7 are drawn anew on a 3.
    seedRandom(seed);
    auto kind = static_cast<std::size_t>(randomInt(0, 7));
    if (randomInt(1, 3) == 3 && kind > 3) kind = static_cast<std::size_t>(randomInt(0, 3));
    const int side = randomInt(1, 2);
    const Vec2 start{side == 1 ? -300.0f : 1324.0f, static_cast<float>(randomInt(350, 500))};
    seedRandom(seed);

    app->step();
    ASSERT_TRUE(app->until([&] { return find("laut/") && see("laut/").position == start; }, 2.1));
    EXPECT_THAT(see("laut/").skeleton, HasSubstr(concat("laut/", kNames.at(kind), "/")));
    // For example, kind 6 is "hiu" with 2 in the table: it is mirrored when it starts at 1324 and
    // swims left, and not when it starts at -300.
    EXPECT_EQ(see("laut/").node->scale().x < 0, kMirrored.at(kind) == side) << kNames.at(kind);
  }
}

TEST_F(FishGameTest, ANetInFlightVanishesAtTheTimeUp) {
  startPlay();
  ASSERT_TRUE(app->until([] { return readLabels().at(0) == "00:00"; }));
  app->wait(0.8);
  app->tap({1000, 600});
  EXPECT_TRUE(find("jaring"));
  // The flight to this point takes about 0.6 s, so a net gone after 0.25 s was removed by the end
  // of the game and had not landed.
  app->wait(0.25);
  EXPECT_FALSE(find("jaring"));
}

}  // namespace
}  // namespace kobumi::harness
