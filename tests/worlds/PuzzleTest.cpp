/*
 * Plays the puzzle screens by touch and compares what is shown, heard and logged with the worlds'
 * tables. solve() makes the whole trip from a world's page through the puzzle and back, while the
 * other tests go straight to a puzzle, by startPuzzle() or by setting CustomVar between start()
 * and opening the screen. Dots and lines are compared as points on the screen, so points from a
 * table or a DrawNode pass through onScreen() first. Time moves only as a test steps or waits, and
 * many checks depend on how long it has waited.
 */
#include <algorithm>
#include <set>

#include "engine/scene/DrawNode.h"
#include "worlds/WorldsTest.h"

namespace kobumi::harness {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
// Animal numbers count from 1, so this one's place in hewanDone is kEel - 1.
constexpr int kEel = 6;
constexpr int kEelDots = 4;

// On the screen, as the dots are.
std::vector<DrawNode::Line> lines(Rgb color) {
  std::vector<DrawNode::Line> found;
  for (const Sight& sight : lookAtScene()) {
    // The cast gives null for other kinds of node, which are passed over; matching lines from
    // several DrawNodes end up in one list.
    if (const auto* node = dynamic_cast<const DrawNode*>(sight.node)) {
      std::ranges::copy_if(node->lines(), std::back_inserter(found),
                           [color](const auto& line) { return line.color == color; });
    }
  }
  for (DrawNode::Line& line : found) {
    line.from = onScreen(line.from);
    line.to = onScreen(line.to);
  }
  return found;
}

class PuzzleTest : public WorldsAtEachFrame {
 protected:
  // From its world, and back into it.
  void solve(const Realm& realm, const Animal& animal) {
    // Turns forward only, until the silhouette is no longer past the right edge, so animals must
    // be solved in the order of their pages. The wait lets a slide finish, as a tap during one is
    // ignored.
    while (see(animal.silhouetteImage).position.x > options.frame.width) {
      tapOn("ButtonNext1.png");
      app->wait(0.8);
    }
    // How far the page has moved from the places in the table. The live animal must later stand at
    // its own place plus the same shift, which also shows that the world reopened on this page.
    const Vec2 scroll = see(animal.silhouetteImage).position - animal.silhouette.position;
    tapOn(animal.silhouetteImage);
    ASSERT_TRUE(app->until(realm.puzzle, 1));
    ASSERT_TRUE(find(animal.silhouetteImage));

    // From here effects() holds only what the solving itself makes heard.
    forgetEvents();
    trace(static_cast<int>(animal.outline.size()));
    app->up({});
    ASSERT_TRUE(app->until(realm.world, 6));
    EXPECT_EQ(effects(), soundsOfSolving(realm, animal));

    const Sight alive = see(realm.habitat.skeletonOf(animal));
    EXPECT_THAT(alive.position, IsWithin(0.01f, animal.skeleton.position + scroll));
    EXPECT_EQ(alive.animation, animal.idleAnimation());
    EXPECT_FALSE(find(animal.silhouetteImage));
  }

  // The first dot sounds its number alone, and each later one its number and a pop. For the eel's
  // four dots that is 1, 2, pop, 3, pop, 4, pop, then cringMed and the name.
  static std::vector<std::string> soundsOfSolving(const Realm& realm, const Animal& animal) {
    std::vector<std::string> sounds{"sfx/angka/1"};
    for (std::size_t number = 2; number <= animal.outline.size(); ++number) {
      sounds.insert(sounds.end(), {concat("sfx/angka/", number), "sfx/pop"});
    }
    sounds.insert(sounds.end(), {"sfx/cringMed", concat("sfx/hewan_", animal.name)});
    // Compares addresses, so `realm` must be kSea itself and not a copy. Sea animals have no call
    // after their name.
    if (&realm != &kSea) sounds.push_back(concat("sfx/hewan/", animal.name));
    return sounds;
  }
};

// In the order of their numbers, each is tapped while all that could cover it are still unsolved.
TEST_P(PuzzleTest, EveryAnimalIsSolvedFromItsSilhouetteAndThenLivesOnItsPage) {
  for (const Realm* realm : {&kLand, &kSea, &kAir}) {
    start();
    open(realm->world);
    for (const Animal& animal : realm->habitat.animals) {
      SCOPED_TRACE(animal.name);
      // An ASSERT inside solve() leaves only solve(); this makes it end the test too, before the
      // next animal starts from a wrong screen.
      ASSERT_NO_FATAL_FAILURE(solve(*realm, animal));
    }
  }
}

TEST_P(PuzzleTest, TheNumbersFollowTheOutlineFromAnyOfItsPoints) {
  std::vector<Vec2> outline{{216, 543}, {949, 537}, {938, 361}, {187, 376}};
  std::set<float> starts;
  startPuzzle(kSea, kEel);
  for (Vec2& point : outline) point = onScreen(point);
  // If the four starts are equally likely, 30 visits miss one of them in fewer than one run in a
  // thousand.
  for (int visit = 0; visit < 30; ++visit) {
    open(kSea.puzzle);
    // With dot 1 on the third point, start is 2 and the dots lie on points 2, 3, 0, 1. A dot 1 on
    // no point gives start 4, and the first comparison fails.
    const auto start = std::ranges::find(outline, dot(1)) - outline.begin();
    for (int i = 0; i < kEelDots; ++i) EXPECT_EQ(dot(i + 1), outline[(start + i) % kEelDots]);
    // The x alone tells the starts apart, as no two points of this outline share one.
    starts.insert(dot(1).x);
  }
  EXPECT_THAT(starts, SizeIs(kEelDots));
}

TEST_P(PuzzleTest, TracingBeginsOnTheFirstDotAndHeedsOnlyTheNext) {
  const Vec2 nowhere{500, 50};
  startPuzzle(kLand, 1);
  // A touch that begins off the first dot does not start the tracing, even when it passes over
  // that dot.
  app->down(nowhere);
  app->move(dot(1));
  app->up(dot(1));
  EXPECT_THAT(effects(), IsEmpty());
  EXPECT_THAT(lines(kRed), IsEmpty());

  app->down(dot(1));
  // After dot 1 only dot 2 counts, so passing over 3, 1 and 8 is silent, and so is a mere tap on
  // 2.
  for (const int number : {3, 1, 8}) app->move(dot(number));
  app->up(dot(8));
  app->tap(dot(2));
  EXPECT_THAT(effects(), ElementsAre("sfx/angka/1"));

  // A later touch may begin anywhere.
  app->down({});
  app->move(nowhere);
  EXPECT_THAT(lines(kRed), ElementsAre(testing::FieldsAre(dot(1), nowhere, 8, kRed)));
  // A finger 20 beside the dot still reaches it, and the green line ends at the dot's centre, not
  // at the finger.
  app->move(dot(2) + Vec2{20, 0});
  EXPECT_THAT(lines(kRed), IsEmpty());
  EXPECT_THAT(lines(kGreen), ElementsAre(testing::FieldsAre(dot(1), dot(2), 8, kGreen)));
  // The numbers stay on top of the lines.
  std::vector<std::string_view> drawn;
  for (const Sight& sight : lookAtScene()) {
    if (sight.type == "lines" || sight.image.starts_with("Angka")) drawn.push_back(sight.type);
  }
  // Sights come in drawing order, so the lines must all come before the numbers.
  EXPECT_TRUE(std::ranges::is_partitioned(drawn, [](auto type) { return type == "lines"; }));

  app->wait(0.75);
  EXPECT_NEAR(see("Angka3").box.width / see("Angka2").box.width, 0.85, 0.01);
}

TEST_P(PuzzleTest, TheOutlineClosesAndTheAnimalComesAliveOnTime) {
  startPuzzle(kAir, 8);
  trace(6);
  // The times below count from the sound of the last dot: the animal appears between 0.9 and 1.05
  // seconds, the last sound comes at 1.75 and the world returns at 4.75.
  const double completed = lastEffectTime();
  // Five lines join six dots, and the sixth leads back to the first.
  EXPECT_THAT(lines(kGreen), SizeIs(6));

  // Meanwhile the silhouette blinks.
  int hidings = 0;
  for (bool shown = true; app->time() - completed < 0.9;) {
    app->step();
    const bool nowShown = find("UdaraHantuSiluet").has_value();
    // Counts changes from shown to hidden, not hidden steps: shown, hidden, hidden, shown, hidden
    // makes two.
    hidings += shown && !nowShown;
    shown = nowShown;
  }
  EXPECT_GE(hidings, 3);
  EXPECT_THAT(lines(kGreen), IsEmpty());
  EXPECT_FALSE(find("udara/hantu/"));

  app->wait(0.15);
  EXPECT_EQ(see("udara/hantu/").animation, "Idle");
  EXPECT_FALSE(find("Siluet") || find("ButtonHome1") || find("ButtonClose1"));
  // Every number has gone from the animal, the last one reached too.
  std::vector<int> opacities;
  for (const Sight& dot : findAll("Angka")) opacities.push_back(dot.opacity);
  EXPECT_EQ(opacities, std::vector(6, 0));

  app->wait(1);
  EXPECT_THAT(see("udara/hantu/").animation, testing::StartsWith("Klik"));
  EXPECT_NEAR(lastEffectTime() - completed, 1.75, 0.04);

  ASSERT_TRUE(app->until(kAir.world));
  EXPECT_NEAR(events(Event::Kind::Screen).back().time - completed, 4.75, 0.06);
}

TEST_P(PuzzleTest, FinishingDuringTheInstructionLeavesTheRevealUndisturbed) {
  start();
  CustomVar::masukTamanSatwaAwal = CustomVar::PuzzlePromptDue;
  CustomVar::HewanPilih = kEel;
  open(kSea.puzzle);
  app->wait(1.4);
  trace(kEelDots);
  app->wait(1.5);
  app->move({500, 50});
  EXPECT_THAT(lines(kRed), IsEmpty());
  // The rest of the instruction comes all the same, after the animal has said its name.
  const std::vector<std::string> heard = effects();
  EXPECT_THAT(std::vector(heard.end() - 2, heard.end()),
              ElementsAre("sfx/hewan_belut", "sfx/quest_hubungkan_titikadd"));
  EXPECT_EQ(CustomVar::masukTamanSatwaAwal, CustomVar::BothHeard);
}

TEST_P(PuzzleTest, LeavingCountsAsSolvedOnlyOnceTheAnimalHasAppeared) {
  // Two of four dots never finish the outline, however long the wait. With all four traced, 0.9
  // and 1.1 seconds lie on either side of the animal's appearance.
  for (const auto& [dots, seconds, solved] :
       {std::tuple{2, 2.0, false}, {kEelDots, 0.9, false}, {kEelDots, 1.1, true}}) {
    SCOPED_TRACE(seconds);
    startPuzzle(kSea, kEel);
    trace(dots);
    app->wait(seconds);
    app->back();
    ASSERT_TRUE(app->until(kSea.world, 1));
    EXPECT_EQ(find("laut/belut/").has_value(), solved);
    EXPECT_EQ(CustomVar::hewanDone[kEel - 1] != 0, solved);
    EXPECT_THAT(music(), IsEmpty());
  }
}

TEST_P(PuzzleTest, HomeLeadsToTheMainMenuWithItsThemeAndCloseBackToTheWorld) {
  struct Case {
    std::string_view button;
    std::string screen;
    int clicks;
    std::vector<std::string> themes;
  };
  for (const auto& [button, screen, clicks, themes] :
       {Case{"ButtonHome1.png", "SceneMenu", 2, {"sfx/theme"}},
        Case{"ButtonClose1.png", kLand.world, 1, {}}}) {
    SCOPED_TRACE(button);
    startPuzzle(kLand, 1);
    tapOn(button);
    EXPECT_EQ(App::screen(), screen);
    EXPECT_THAT(effects(), Contains("sfx/touch").Times(clicks));
    EXPECT_EQ(music(), themes);
  }
}

TEST_P(PuzzleTest, AnAnimalOutsideTheWorldLeadsBackToIt) {
  // Numbers start at 1, so 0 and -1 lie below the first animal, while 15 and 10 lie past the last
  // of their worlds.
  for (const auto& [realm, number] :
       {std::pair{&kLand, 0}, {&kLand, 15}, {&kSea, 10}, {&kAir, -1}}) {
    start();
    CustomVar::HewanPilih = number;
    app->open(realm->puzzle);
    EXPECT_EQ(App::screen(), realm->world);
    EXPECT_THAT(logs(), Contains(HasSubstr(concat("no animal ", number))));
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, PuzzleTest, kEachFrame, frameName);

}  // namespace
}  // namespace kobumi::harness
