/*
 * Checks the screen on which the player picks one of three animal worlds. kWorlds ties each
 * world's button and animals to the screen and theme they lead to, and two tests walk that table,
 * one by button and one by animal. Other animals may cover part of the one to be tapped, so
 * onlyOn() searches the scene for a point that belongs to it alone. Events are forgotten before
 * the action under test, so the sounds and music compared afterwards come from that action.
 */
#include "runtime/CustomVar.h"
#include "support/AppTest.h"

namespace kobumi::harness {
namespace {

using namespace engine;
using namespace testing;

using Chooser = AppTest;

struct World {
  const char* button;
  std::array<const char*, 3> animals;
  const char* screen;
  const char* theme;
  const char* spokenTitle;
};

constexpr auto kWorlds = std::to_array<World>({
    {"ButtonHewanDarat1",
     {"CharaDaratA", "CharaDaratB", "CharaDaratC"},
     "SceneHewanDarat",
     "sfx/gameplay1",
     "sfx/title_taman_satwa_darat"},
    {"ButtonHewanUdara1",
     {"CharaUdara1", "CharaUdara2", "CharaUdara3"},
     "SceneHewanUdara",
     "sfx/gameplay7",
     "sfx/title_taman_satwa_udara"},
    {"ButtonHewanLaut1",
     {"CharaLautA", "CharaLautB", "CharaLautC"},
     "SceneHewanLaut",
     "sfx/gameplay8",
     "sfx/title_taman_satwa_air"},
});

// A point where the animal is seen on top, and no other animal lies.
Vec2 onlyOn(const Sight& animal) {
  constexpr float kGrid = 5;
  const std::vector<Sight> scene = lookAtScene();
  for (float y = animal.box.top() - kGrid; y > animal.box.y; y -= kGrid) {
    for (float x = animal.box.x + kGrid; x < animal.box.right(); x += kGrid) {
      const Node* topmost = nullptr;
      bool alone = true;
      for (const Sight& sight : scene) {
        // Sights come in drawing order, so the last one that covers the point is the topmost.
        // Boxes are compared, not pixels, which rules out a point even where another animal's box
        // is transparent.
        if (!sight.visible || sight.image.empty() || !sight.box.contains({x, y})) continue;
        topmost = sight.node;
        alone =
            alone && (sight.node == animal.node || sight.image.find("Chara") == std::string::npos);
      }
      if (alone && topmost == animal.node) return {x, y};
    }
  }
  ADD_FAILURE() << "Nowhere is only " << animal.image << " seen";
  return {};
}

TEST_F(Chooser, StartsTheWorldsAfreshAndSaysItsTitle) {
  launchInto("SceneMenu");
  // Values as an earlier visit could leave them; opening the screen has to reset all three.
  CustomVar::hewanDone.fill(1);
  CustomVar::lastPosition = 2;
  CustomVar::masukTamanSatwaAwal = CustomVar::BothHeard;
  forgetEvents();
  app->open("ScenePilihHewan");

  EXPECT_THAT(CustomVar::hewanDone, Each(0));
  EXPECT_EQ(CustomVar::lastPosition, 0);
  EXPECT_EQ(CustomVar::masukTamanSatwaAwal, CustomVar::WorldPromptDue);
  app->wait(0.5);
  EXPECT_THAT(effects(), ElementsAre("sfx/hutan"));
  app->wait(0.15);
  EXPECT_THAT(effects(), ElementsAre("sfx/hutan", "sfx/title_pilih_taman_satwa"));
}

TEST_F(Chooser, AWorldsButtonEntersItWithItsThemeAndCutsOffThePendingTitle) {
  for (const World& world : kWorlds) {
    SCOPED_TRACE(world.button);
    launchInto("ScenePilihHewan");
    // The title is due between 0.5 and 0.65 s after the start, so here it is still pending and the
    // tap has to cancel it.
    app->wait(0.4);
    forgetEvents();
    tapOn(world.button);

    EXPECT_TRUE(app->until(world.screen, 0.4));
    EXPECT_THAT(music(), ElementsAre(world.theme));
    EXPECT_THAT(effects(), AllOf(IsSupersetOf({world.spokenTitle, "sfx/touch"}),
                                 Not(Contains("sfx/title_pilih_taman_satwa"))));
  }
}

TEST_F(Chooser, EachAnimalLocksTheScreenForItsDanceAndThenEntersItsWorld) {
  launchInto("ScenePilihHewan");
  for (const World& world : kWorlds) {
    for (const char* animal : world.animals) {
      SCOPED_TRACE(animal);
      app->open("ScenePilihHewan");
      app->wait(1);
      forgetEvents();
      const Sight before = see(animal);
      app->tap(onlyOn(before));

      // The games button and the back key come 0.3 s into the dance and must do nothing, not even
      // click. At 1.55 s the animal is back in its place, and its world has to open by 2.15 s.
      app->wait(0.3);
      tapOn("ButtonPermainan1");
      app->back();
      app->wait(1.25);
      EXPECT_THAT(effects(), IsEmpty());
      EXPECT_THAT(see(animal).box.origin(), IsAt(before.box.x, before.box.y));

      EXPECT_TRUE(app->until(world.screen, 0.6));
      EXPECT_THAT(music(), ElementsAre(world.theme));
    }
  }
}

TEST_F(Chooser, TheGamesButtonLetsTheMusicPlayOn) {
  launchInto("ScenePilihHewan");
  tapOn("ButtonPermainan1");
  EXPECT_TRUE(app->until("SceneGameMap", 0.4));
  EXPECT_THAT(music(), IsEmpty());
  EXPECT_THAT(events(Event::Kind::StopMusic), IsEmpty());
}

}  // namespace
}  // namespace kobumi::harness
