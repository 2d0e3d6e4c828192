/*
 * Checks the parade of animals on the loading screen: when each sound is heard, that taps and the
 * back key do not shorten it, and how the herd crosses a wide display. Times are measured from the
 * moment the screen opens, and the menu has to follow 9 s later.
 */
#include "engine/scene/Node.h"
#include "support/AppTest.h"

namespace kobumi::harness {
namespace {

using namespace engine;
using namespace testing;

using Parade = AppTest;

// Matches an effect by the end of its path and by its time, within 0.03 s.
auto IsHeard(const std::string& file, double time) {
  return AllOf(Field(&Event::subject, EndsWith(file)), Field(&Event::time, DoubleNear(time, 0.03)));
}

TEST_F(Parade, KeepsItsTimetableAndCannotBeSkipped) {
  launchInto("SceneLoading");
  const double start = app->time();
  app->tap({512, 384});
  app->back();
  app->wait(8.3);

  EXPECT_THAT(
      events(Event::Kind::Effect),
      ElementsAre(IsHeard("langkah.ogg", start), IsHeard("hewan/gajah.ogg", start + 1),
                  IsHeard("hewan/kuda.ogg", start + 1.5), IsHeard("hewan/kerbau.ogg", start + 2.3),
                  IsHeard("titleUp.ogg", start + 3.35), IsHeard("kobumi.ogg", start + 4.5)));
  EXPECT_THAT(javaCalls(), IsEmpty());
  EXPECT_THAT(see("Title.png").position, IsAt(512, 406));

  ASSERT_TRUE(app->until("SceneMenu", 1));
  EXPECT_NEAR(app->time() - start, 9, 0.03);
}

TEST_F(Parade, TheHerdCrossesAWideScreenFacingForwardAndItsDustSettles) {
  options.frame = {1366, 768};
  launchInto("SceneLoading");
  EXPECT_LE(see("Title.png").box.top(), see("bawah.png").box.top());

  app->wait(1);
  EXPECT_EQ(see("kenari").animation, "Klik2");
  EXPECT_EQ(see("monyet").animation, "MonyetKlik1");
  EXPECT_EQ(see("gajah").node->scale().x, 1);
  // A scale of -1 mirrors the picture, so that this animal faces the way the herd walks.
  EXPECT_EQ(see("kerbau").node->scale().x, -1);
  EXPECT_FALSE(find("udara/dara"));

  app->wait(1.25);
  EXPECT_THAT(see("gajah").position, IsAt(1171, 176, 15));

  app->wait(6);
  // The left edge of each of the eight boxes is past 1366, the width of the frame, so the whole
  // herd has left.
  EXPECT_THAT(findAll("/skeleton"),
              AllOf(SizeIs(8), Each(Field(&Sight::box, Field(&Rect::x, Gt(1366))))));
  EXPECT_THAT(findAll("Debu"), SizeIs(AllOf(Gt(95), Lt(115))));
}

}  // namespace
}  // namespace kobumi::harness
