/*
 * Plays the egg-catching screen through simulated fingers and checks what a child would notice:
 * sounds, labels and where things stand. The helpers build on one another: a launch and a finished
 * tutorial come first, then a wait for an egg, then a slide of the basket. The sound log is shared
 * state, so it is cleared before each stretch whose exact sounds are compared. The last test plays
 * the variant steered by arrow buttons instead.
 */
#include "harness/CatchingPlayers.h"
#include "runtime/Vocabulary.h"
#include "support/AppTest.h"

namespace kobumi::harness {
namespace {

using namespace testing;

class EggGameTest : public AppTest {
 protected:
  static float basketX() { return see("Keranjang").position.x; }
  static std::string score() { return readLabels().at(1); }

  void startPlay() {
    launchInto("SceneGame2TangkapTelurDrag");
    ASSERT_TRUE(EggPlayer(*app).passTutorial());
    app->wait(1);
    forgetEvents();
  }

  // The finger has to come down on the basket, wherever that now is, because a finger that does
  // not hold it moves nothing.
  void slideTo(float x) {
    app->down({basketX(), 165});
    app->move({x, 165});
    app->up({x, 165});
  }

  // Waits for a pigeon to lay, and says where.
  float nextEgg() {
    // Without this, the sound of an earlier egg would satisfy the wait at once.
    forgetEvents();
    EXPECT_TRUE(app->until([&] { return Value(effects(), Contains("sfx/telur")); }, 10));
    return see("TelurDara").position.x;
  }

  // Puts the basket so far from the next egg, and waits until that egg's fate is known.
  void waitBeside(float distance) {
    const float egg = nextEgg();
    // Moves towards the middle, since the basket stops at 114 and 910: for an egg at 908 a
    // distance of 91 gives 817, while 999 on the other side would end at 910, right under the egg.
    slideTo(egg < 512 ? egg + distance : egg - distance);
    app->wait(2.6);
  }
};

TEST_F(EggGameTest, TheTutorialEggWaitsUntilTheBasketIsUnderIt) {
  // Neither the first pigeon, which is taken to have laid last, nor the one above the basket.
  for (const std::uint32_t seed : {2, 3, 4, 5, 6, 7, 8, 9}) {
    options.seed = seed;
    launchInto("SceneGame2TangkapTelurDrag");
    ASSERT_TRUE(app->until([] { return find("TELURHELPER").has_value(); }, 6));
    EXPECT_THAT(see("TELURHELPER").position.x, AnyOf(329, 722, 908)) << "seed " << seed;
  }
  options.seed = 1;
  launchInto("SceneGame2TangkapTelurDrag");
  app->wait(30);
  EXPECT_THAT(effects(), ElementsAre("sfx/quest_bermain_menangkap_telur", "sfx/telur"));
  const Vec2 egg = see("TELURHELPER").position;
  EXPECT_THAT(egg, AnyOf(IsAt(329, 255), IsAt(722, 255), IsAt(908, 255)));
  EXPECT_TRUE(find("HELPER1") && find("HELPER2"));

  slideTo(egg.x - 30);
  app->wait(1);
  EXPECT_TRUE(find("TELURHELPER"));

  // The finger goes on past the egg, but the basket stays for it.
  forgetEvents();
  app->down({basketX(), 165});
  // Stopping 30 short left the egg hanging above, so the catch begins between 30 and 29.5.
  app->move({egg.x - 29.5f, 165});
  app->move({114, 165});
  app->wait(2.8);
  EXPECT_THAT(effects(), ElementsAre("sfx/cringShort", "sfx/bersiap"));
  EXPECT_FALSE(find("HELPER1") || find("HELPER2") || find("TelurDara"));
  EXPECT_NEAR(basketX(), 512, 0.01);
  EXPECT_EQ(score(), "0000");
}

TEST_F(EggGameTest, TheBasketFollowsOnlyTheFingerThatHoldsIt) {
  startPlay();
  nextEgg();
  app->down({200, 165}, 1);
  app->move({300, 165}, 1);
  EXPECT_NEAR(basketX(), 512, 0.01);

  app->down({600, 200});
  // The basket takes the finger's own x and keeps no offset from the grip: gripped at 600 while
  // standing at 512, it goes to 700, not to 612. Its height stays 165.
  app->move({700, 400});
  app->move({250, 165}, 1);
  app->up({250, 165}, 1);
  EXPECT_THAT(see("Keranjang").position, IsAt(700, 165));
  app->move({1020, 400});
  EXPECT_EQ(basketX(), 910);
  app->move({3, 400});
  EXPECT_EQ(basketX(), 114);
}

TEST_F(EggGameTest, AnEggWithinTheRimScoresAndOneOutsideBreaks) {
  startPlay();
  waitBeside(91);
  EXPECT_THAT(effects(), ElementsAre("sfx/telur", "sfx/tet"));
  EXPECT_NEAR(see("TelurPecah").position.y, 125, 0.01);
  EXPECT_EQ(score(), "0000");

  waitBeside(88);
  EXPECT_THAT(effects(), ElementsAre("sfx/telur", "sfx/pop", "sfx/cringVeryShort"));
  EXPECT_EQ(score(), "0010");
  EXPECT_EQ(see("TelurDara").node->parent(), see("Keranjang").node);

  // Too late: it is already below the rim.
  const float egg = nextEgg();
  slideTo(egg < 512 ? 910 : 114);
  app->wait(2.2);
  slideTo(egg);
  app->wait(0.4);
  // A broken egg costs 2, hence 10 - 2 = 8. The first miss left 0000, as the score does not fall
  // below zero.
  EXPECT_EQ(score(), "0008");
}

TEST_F(EggGameTest, EggsComeEverFasterAndNeverTwiceFromOnePigeon) {
  startPlay();
  float lastX = nextEgg();
  double lastTime = app->time();
  for (int egg = 0; egg < 25; ++egg) {
    const float x = nextEgg();
    EXPECT_NE(x, lastX);
    // The gap shrinks by 0.15 s an egg, from 3.75 s to 1.05 s at egg 18, and stays at 1 s from egg
    // 19 on.
    EXPECT_NEAR(app->time() - lastTime, std::max(1.0, 3.75 - 0.15 * egg), 0.04) << egg;
    lastX = x;
    lastTime = app->time();
  }
}

TEST_F(EggGameTest, ArrowsMoveTheBasketAndTheEggsInIt) {
  launchInto("SceneGame2TangkapTelur");
  ArrowEggPlayer player(*app);
  while (score() == "0000" && app->time() < 30) player.takeTurn();
  // Holds on to this very egg, as a later lookup by name could find another.
  const auto egg = see("TelurDara").node->shared_from_this();
  const float eggInBasket = egg->position().x - basketX();
  const float before = basketX();
  const bool hasRoomOnTheRight = before < 512;
  const Sight there = see(hasRoomOnTheRight ? "ButtonNext1" : "ButtonPrev1");
  const Sight back = see(hasRoomOnTheRight ? "ButtonPrev1" : "ButtonNext1");
  const float stride = hasRoomOnTheRight ? 7 : -7;

  app->down(there.position);
  app->wait(9.0 / 60);
  // Nine sixtieths of a second give ten strides of 7, thus 70 in all; the side with more room has
  // at least 398.
  EXPECT_EQ(basketX(), before + 10 * stride);
  EXPECT_EQ(there.node->scale().x, 0.85f);

  app->move(back.position);
  // Sliding onto the other arrow took one stride back, ten becoming nine, and leaving it ends the
  // movement.
  app->move({512, 400});
  app->wait(0.2);
  EXPECT_EQ(basketX(), before + 9 * stride);
  EXPECT_EQ(back.node->scale().x, 1);
  EXPECT_EQ(see("TelurDara").position.x - basketX(), eggInBasket);

  // Against the edge the basket stops, and the egg lies still in it.
  app->down(there.position);
  // At 7 a frame, two seconds would cover 840, more than the 796 between the edges.
  app->wait(2);
  app->up(there.position);
  EXPECT_EQ(basketX(), hasRoomOnTheRight ? 910 : 114);
  EXPECT_EQ(egg->position() - see("Keranjang").position, Vec2(eggInBasket, 30));
}

}  // namespace
}  // namespace kobumi::harness
