// What lies in front of what on the map, in the games and on the result screen. A part that slips
// behind the backdrop is gone for the child, and one that slips in front of another looks wrong.
#include <functional>

#include "harness/CatchingPlayers.h"
#include "harness/MelodyPlayer.h"
#include "runtime/CustomVar.h"
#include "runtime/Vocabulary.h"
#include "support/AppTest.h"

namespace kobumi::harness {
namespace {

using namespace testing;

// Where the visible nodes that findAll() would find, or of that type, are drawn: first and last.
std::optional<std::pair<std::size_t, std::size_t>> drawnAt(std::string_view what) {
  std::optional<std::pair<std::size_t, std::size_t>> found;
  const std::vector<Sight> nodes = lookAtScene();
  for (std::size_t at = 0; at < nodes.size(); ++at) {
    const Sight& node = nodes[at];
    const bool matches = node.image.find(what) != std::string::npos ||
                         node.skeleton.find(what) != std::string::npos || node.name == what ||
                         node.type == what;
    if (!node.visible || !matches) continue;
    if (!found) found.emplace(at, at);
    found->second = at;
  }
  return found;
}

void waitFor(App& app, std::string_view what, double seconds) {
  ASSERT_TRUE(app.until([what] { return drawnAt(what).has_value(); }, seconds)) << what;
}

template <class Player>
std::function<void(App&)> playUntilSeen(std::string_view what) {
  return [what](App& app) {
    Player player(app);
    ASSERT_TRUE(player.passTutorial());
    for (const double end = app.time() + 30; !drawnAt(what) && app.time() < end;) {
      player.takeTurn();
    }
  };
}

struct Case {
  const char* screen;
  std::function<void(App&)> play;
  // Each first one lies wholly behind its second.
  std::vector<std::pair<std::string_view, std::string_view>> behind;
};

using StackingTest = AppTest;

TEST_F(StackingTest, EachScreenDrawsItsPartsInFrontOfWhatTheyStandOn) {
  const Case kCases[]{
      {"SceneGameMap",
       [](App& app) { waitFor(app, "SceneGameMap/not", 2); },
       // The canary flies in front of every button but the eggs', and the notes rise from behind
       // the music button.
       {{"BGMap", "SceneGameMap/not"},
        {"SceneGameMap/not", "ButtonMusik"},
        {"ButtonCapung", "Kenari_"},
        {"ButtonMusik", "Kenari_"},
        {"Kenari_", "ButtonTelor"},
        {"ButtonWarna", "ButtonHome"}}},
      {"SceneGame2TangkapTelurDrag",
       playUntilSeen<EggPlayer>("NilaiPlus10"),
       {{"BGGame2tangkaptelur", "udara/dara"},
        {"Pancikan", "udara/dara"},
        {"FGGame2TangkapTelur", "Keranjang"},
        {"Keranjang", "NilaiPlus10"},
        // The caught egg shows over the basket's back rim.
        {"FGGame2TangkapTelur", "TelurDara"},
        {"TelurDara", "Keranjang"}}},
      // A caught egg stays in sight, down in the basket.
      {"SceneGame2TangkapTelur",
       playUntilSeen<ArrowEggPlayer>("NilaiPlus10"),
       {{"FGGame2TangkapTelur", "TelurDara"}, {"TelurDara", "Keranjang"}}},
      {"SceneGame5TangkapIkan",
       [](App& app) {
         waitFor(app, "HELPER", 8.1);
         app.tap({900, 600});
         app.wait(0.1);
       },
       // The net leaves from under the cannon, whose axle covers its pivot.
       {{"BGGame5", "jaring"},
        {"jaring", "Meriam.png"},
        {"Meriam.png", "MeriamPoros"},
        {"laut/cumi", "HELPER"}}},
      {"SceneGame4Musik",
       [](App& app) {
         MelodyPlayer player(app);
         for (const double end = app.time() + 40; !drawnAt("Musik/Bintang") && app.time() < end;) {
           player.takeTurn();
         }
         app.wait(0.3);
       },
       {{"BGGame4Musik", "udara/"},
        {"PanelBintang", "Musik/Bintang"},
        {"Musik/Bintang", "particles"}}},
      {"SceneGame1Warna",
       [](App& app) { waitFor(app, "help.png", 4); },
       {{"Dudukan", "Utuh"}, {"Dudukan", "help.png"}}},
      {"SceneResult",
       [](App& app) { app.wait(1.5); },
       {{"PanelResult", "particles"}, {"PanelResult", "SceneResult/Bintang"}}},
  };
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.screen);
    launchInto("SceneGameMap");
    CustomVar::idGame = CustomVar::EggGame;
    CustomVar::score = 250;
    ASSERT_TRUE(app->open(row.screen));
    row.play(*app);
    for (const auto& [back, front] : row.behind) {
      const auto backAt = drawnAt(back);
      const auto frontAt = drawnAt(front);
      ASSERT_TRUE(backAt && frontAt) << back << " or " << front << " is not in sight";
      EXPECT_LT(backAt->second, frontAt->first) << back << " lies in front of " << front;
    }
  }
}

}  // namespace
}  // namespace kobumi::harness
