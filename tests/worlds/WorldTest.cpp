/*
 * Visits the three worlds by touch and checks their pages, spoken instructions, animals and
 * scenery. CustomVar carries the state between screens: lastPosition is the page, counted from 0,
 * hewanDone marks the solved animals by their number less one, and HewanPilih is the animal whose
 * puzzle opens. A test sets these after start() and before open(), because the world shows what
 * they hold when it opens. Most checks then depend on how long the test has waited, since slides,
 * speech and fades hold back touches until they end.
 */
#include <algorithm>
#include <tuple>

#include "worlds/WorldsTest.h"

namespace kobumi::harness {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view kNext = "ButtonNext1.png";
constexpr std::string_view kPrev = "ButtonPrev1.png";

using WorldTest = WorldsAtEachFrame;

TEST_P(WorldTest, PagesSlideOneAtATimeAndOfferOnlyTheWaysThatExist) {
  start();
  open(kLand.world);
  EXPECT_FALSE(find(kPrev));

  tapOn(kNext);
  app->wait(0.3);
  // This tap falls within the slide, so it must neither sound nor turn a second page.
  tapOn(kNext);
  // The way back is offered only once the slide has ended.
  EXPECT_FALSE(find(kPrev));
  app->wait(0.5);
  EXPECT_THAT(effects(), ElementsAre("sfx/touch"));
  EXPECT_THAT(see("DaratGajahSiluet").position, IsOnScreenAt(368, 618));
  EXPECT_TRUE(find(kPrev));

  tapOn(kNext);
  // On the way to the last page the button goes at once, without waiting for the slide.
  EXPECT_FALSE(find(kNext));
  app->wait(0.8);
  EXPECT_EQ(CustomVar::lastPosition, 2);
  EXPECT_THAT(see("DaratKudaSiluet").position, IsOnScreenAt(837, 584));

  for (int turns = 0; turns < 2; ++turns) {
    tapOn(kPrev);
    app->wait(0.8);
  }
  EXPECT_THAT(see("AnjingSiluet").position, IsOnScreenAt(806, 600));
  EXPECT_TRUE(find(kNext));
  EXPECT_FALSE(find(kPrev));
}

TEST_P(WorldTest, APageThatTheWorldLacksCountsAsTheFirst) {
  start();
  // Page 2 exists on land, but the sea has only pages 0 and 1.
  CustomVar::lastPosition = 2;
  open(kSea.world);
  EXPECT_THAT(see("LautCumiSiluet").position, IsOnScreenAt(816, 544));

  tapOn(kNext);
  app->wait(0.8);
  // One turn leads to page 1, which shows that the world really counted from 0 and did not just
  // draw the first page.
  EXPECT_EQ(CustomVar::lastPosition, 1);
  EXPECT_THAT(see("LautHiuSiluet").position, IsOnScreenAt(342, 286));
  EXPECT_FALSE(find(kNext));
}

TEST_P(WorldTest, AWorldReopensOnThePageItWasLeftOn) {
  struct Case {
    const Realm* realm;
    int page;
    std::string_view silhouette;
    Vec2 place;
    bool hasNext;
  };
  for (const auto& [realm, page, silhouette, place, hasNext] :
       {Case{&kLand, 1, "DaratGajahSiluet", {368, 618}, true},
        Case{&kLand, 2, "DaratKudaSiluet", {837, 584}, false},
        Case{&kSea, 1, "LautHiuSiluet", {342, 286}, false},
        Case{&kAir, 1, "UdaraLebahSiluet", {204, 278}, false}}) {
    SCOPED_TRACE(concat(realm->world, " ", page));
    start();
    CustomVar::lastPosition = page;
    open(realm->world);
    EXPECT_THAT(see(silhouette).position, IsOnScreenAt(place.x, place.y));
    EXPECT_EQ(find(kNext).has_value(), hasNext);
    // None of the cases is page 0, so there is a way back in all of them.
    EXPECT_TRUE(find(kPrev));
  }
}

TEST_P(WorldTest, EachInstructionIsSpokenOnceAndHoldsTheChildBackMeanwhile) {
  // Unlike the tests that begin with start(), this one arrives with the instructions still to be
  // spoken.
  launchInto(kSea.world);
  const double opened = app->time();
  app->wait(2.3);
  // The instruction began at 1.5 seconds and is still being spoken at 2.3, so neither tap may open
  // a puzzle, turn the page or sound.
  tapOn("LautCumiSiluet");
  tapOn(kNext);
  EXPECT_THAT(effects(), ElementsAre("sfx/quest_taman_satwa_air"));
  EXPECT_NEAR(lastEffectTime() - opened, 1.5, 0.04);

  app->wait(0.2);
  forgetEvents();
  // At 2.5 seconds the same tap works and opens the puzzle, whose own instruction comes in two
  // parts. The dot tapped between them stays silent.
  tapOn("LautCumiSiluet");
  app->wait(1.1);
  app->tap(dot(1));
  app->wait(1.7);
  EXPECT_THAT(effects(), ElementsAre("sfx/quest_hubungkan_titik", "sfx/quest_hubungkan_titikadd"));

  app->back();
  ASSERT_TRUE(app->until(kSea.world));
  forgetEvents();
  tapOn("LautBadutSiluet");
  ASSERT_TRUE(app->until(kSea.puzzle, 1));
  // On the second visit the first dot answers at once, and three more seconds bring no
  // instruction.
  app->tap(dot(1));
  app->wait(3);
  EXPECT_THAT(effects(), ElementsAre("sfx/angka/1"));
}

// The middle of where the two boxes meet, which they must.
Vec2 middleOfOverlap(const Rect& a, const Rect& b) {
  // The overlap runs from the larger of the low edges to the smaller of the high ones: 0 to 10 and
  // 6 to 20 meet from 6 to 10, with their middle at 8. Boxes that miss each other fail the check,
  // but a point is still returned.
  const Vec2 low{std::max(a.x, b.x), std::max(a.y, b.y)};
  const Vec2 high{std::min(a.right(), b.right()), std::min(a.top(), b.top())};
  EXPECT_TRUE(low.x < high.x && low.y < high.y) << "the two do not overlap";
  return (low + high) * 0.5f;
}

// Shown silhouettes whose boxes overlap: the later one in number order is the puzzle that opens.
TEST_P(WorldTest, WhereTwoSilhouettesMeetTheLaterOneOpens) {
  for (const auto& [realm, page, earlier, later] : {
           std::tuple{&kLand, 1, 6, 8},  // sapi, rusa
           {&kSea, 0, 2, 4},             // badut, gurita
           {&kSea, 1, 7, 9},             // hiu, paus
       }) {
    // The numbers in the cases count from 1 and the table from 0.
    const Animal& first = realm->habitat.animals[earlier - 1];
    const Animal& second = realm->habitat.animals[later - 1];
    SCOPED_TRACE(concat(first.name, " and ", second.name));
    start();
    CustomVar::lastPosition = page;
    open(realm->world);
    app->tap(middleOfOverlap(see(first.silhouetteImage).box, see(second.silhouetteImage).box));
    ASSERT_TRUE(app->until(realm->puzzle, 1));
    EXPECT_EQ(CustomVar::HewanPilih, later);
    EXPECT_TRUE(find(second.silhouetteImage));
    EXPECT_FALSE(find(first.silhouetteImage));
  }
}

// A silhouette that overlaps its own animal stands in front of every live animal, whichever was
// made first, and a tap where both are opens its puzzle.
TEST_P(WorldTest, ASilhouetteStandsInFrontOfTheLiveAnimalsItOverlaps) {
  constexpr int kSapi = 6;
  constexpr int kRusa = 8;
  // Trying both pairings rules out that the order of the two animals decides which is in front.
  for (const auto& [unsolved, alive] : {std::pair{kRusa, kSapi}, {kSapi, kRusa}}) {
    const Animal& silhouette = kLand.habitat.animals[unsolved - 1];
    const std::string skeleton = kLand.habitat.skeletonOf(kLand.habitat.animals[alive - 1]);
    SCOPED_TRACE(silhouette.name);
    start();
    CustomVar::lastPosition = 1;
    CustomVar::hewanDone[alive - 1] = 1;
    open(kLand.world);
    // A later place in the drawing is nearer the viewer.
    EXPECT_GT(placeInDrawing(silhouette.silhouetteImage), placeInDrawing(skeleton));

    app->tap(middleOfOverlap(see(silhouette.silhouetteImage).box, see(skeleton).box));
    ASSERT_TRUE(app->until(kLand.puzzle, 1));
    EXPECT_EQ(CustomVar::HewanPilih, unsolved);
  }
}

// The share of what either box covers that both cover.
float sharedCover(const Rect& a, const Rect& b) {
  const float width = std::min(a.right(), b.right()) - std::max(a.x, b.x);
  const float height = std::min(a.top(), b.top()) - std::max(a.y, b.y);
  // A negative width or height means the boxes are apart on that axis. Without the clamp, two
  // negatives would multiply to a false overlap. Two 10 by 10 boxes shifted by 5 share 50 of 150,
  // a third.
  const float both = std::max(width, 0.0f) * std::max(height, 0.0f);
  return both / (a.width * a.height + b.width * b.height - both);
}

// A solved animal comes alive where its silhouette stood and about as large, over a half-seen
// shadow that fits under it.
TEST_P(WorldTest, ALiveAnimalStandsWhereItsSilhouetteWasOverItsShadow) {
  constexpr int kShadowOpacity = 188;
  for (const Realm* realm : {&kLand, &kSea, &kAir}) {
    start();
    CustomVar::hewanDone.fill(1);
    open(realm->world);
    // A single snapshot, so that the iterators found in it can be compared with each other and
    // with its end.
    const std::vector<Sight> scene = lookAtScene();
    const auto seen = [&](const auto& isIt) { return std::ranges::find_if(scene, isIt); };
    for (const Animal& animal : realm->habitat.animals) {
      SCOPED_TRACE(animal.name);
      // The silhouette of a solved animal is still listed here, though findAll() no longer finds
      // it, so its box can be compared.
      const auto silhouette =
          seen([&](const Sight& sight) { return sight.image == animal.silhouetteImage; });
      const auto skeleton = seen([&](const Sight& sight) {
        return sight.skeleton.find(realm->habitat.skeletonOf(animal)) != std::string::npos;
      });
      ASSERT_TRUE(silhouette != scene.end() && skeleton != scene.end());
      EXPECT_GT(sharedCover(silhouette->box, skeleton->box), 0.5);

      // The shadows share one image, so the parent node tells whose shadow it is.
      const auto shadow = seen([&](const Sight& sight) {
        return sight.image == "bayangan.png" && sight.node->parent() == skeleton->node;
      });
      ASSERT_EQ(shadow != scene.end(), animal.shadow.has_value());
      if (!animal.shadow) continue;
      // The shadow is a child of the skeleton and yet must come before it in the drawing.
      EXPECT_LT(shadow - scene.begin(), skeleton - scene.begin()) << "drawn over its animal";
      EXPECT_EQ(shadow->opacity, kShadowOpacity);
      EXPECT_THAT(shadow->box.width / skeleton->box.width,
                  testing::AllOf(testing::Ge(0.45f), testing::Le(0.9f)));
    }
  }
}

TEST_P(WorldTest, ALiveAnimalIsBusyWithOneTapWhileTheOthersStillAnswer) {
  start();
  CustomVar::hewanDone.fill(1);
  open(kLand.world);
  EXPECT_THAT(findAll("Siluet"), IsEmpty());

  tapOn("darat/ayam/");
  EXPECT_THAT(see("darat/ayam/").animation, AnyOf("AyamKlik1", "AyamKlik2"));
  app->wait(1);
  // The cat answers one second into the hen's reaction, so being busy concerns one animal and not
  // the page.
  tapOn("darat/kucing/");
  app->wait(1.1);
  // About 2.1 seconds after its first tap the hen is still busy and adds no sound; 0.15 seconds
  // later it idles and answers again.
  tapOn("darat/ayam/");
  EXPECT_THAT(effects(), ElementsAre("sfx/hewan/ayam", "sfx/hewan_ayam", "sfx/hewan/kucing",
                                     "sfx/hewan_kucing"));

  app->wait(0.15);
  EXPECT_EQ(see("darat/ayam/").animation, "AyamIdle");
  forgetEvents();
  tapOn("darat/ayam/");
  // Only the call so far, since the name follows it later.
  EXPECT_THAT(effects(), ElementsAre("sfx/hewan/ayam"));
}

TEST_P(WorldTest, ASeaAnimalHasNoCallAndSaysItsNameAtOnce) {
  start();
  CustomVar::hewanDone.fill(1);
  open(kSea.world);
  tapOn("laut/bintang_laut/");
  EXPECT_THAT(effects(), ElementsAre("sfx/hewan_bintang_laut"));
}

TEST_P(WorldTest, HomeWorksOnlyOnceItHasFadedIn) {
  for (const auto& [realm, clicks] : {std::pair{&kLand, 1}, {&kSea, 2}, {&kAir, 2}}) {
    SCOPED_TRACE(realm->world);
    start();
    open(realm->world);
    app->wait(3.3);
    // At 3.3 seconds neither the button nor the back key may leave the world; 0.2 seconds later
    // the back key does.
    tapOn("ButtonHome1.png");
    app->back();
    EXPECT_EQ(App::screen(), realm->world);

    app->wait(0.2);
    app->back();
    // The count covers the early tries too, so a touch sound from either of them would make it too
    // high.
    EXPECT_THAT(effects(), testing::Contains("sfx/touch").Times(clicks));
    EXPECT_THAT(music(), ElementsAre("sfx/theme"));
    EXPECT_EQ(App::screen(), "ScenePilihHewan");
  }
}

TEST_P(WorldTest, SeaweedSwaysAlikeOnBothPagesWhileLandCopiesStandStill) {
  start();
  open(kSea.world);
  app->wait(5);
  const std::vector<Sight> weeds = findAll("RumputLautB.png");
  ASSERT_THAT(weeds, SizeIs(2));
  // A box changes as its node turns, so boxes exactly one page of 1364 apart mean that both weeds
  // are turned alike.
  EXPECT_THAT(weeds[1].box.origin() - weeds[0].box.origin(), IsAt(1364, 0));
  EXPECT_NEAR(weeds[1].node->rotation(), -10, 0.1);

  open(kLand.world);
  app->wait(2.5);
  const std::vector<Sight> leaves = findAll("DaunA1.png");
  ASSERT_THAT(leaves, SizeIs(3));
  EXPECT_NEAR(leaves[0].node->rotation(), 5, 0.1);
  EXPECT_EQ(leaves[2].node->rotation(), 0);
  // The third leaf stands two pages on, 2 x 1364 = 2728. The first is turned, so its position is
  // used and not its box.
  EXPECT_THAT(leaves[2].box.centre() - leaves[0].position, IsAt(2728, 0));
}

TEST_P(WorldTest, BubblesAndLeavesComeAndGo) {
  for (const auto& [realm, image, fewest, most] :
       {std::tuple{&kSea, "Gelembung", 3, 5}, {&kAir, "PartikelDaun", 7, 11}}) {
    start();
    open(realm->world);
    app->wait(60);
    // After a minute the number must lie within bounds: too few would mean they stop coming, too
    // many that they do not go.
    EXPECT_THAT(findAll(image), SizeIs(testing::AllOf(testing::Ge(fewest), testing::Le(most))));
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, WorldTest, kEachFrame, frameName);

}  // namespace
}  // namespace kobumi::harness
