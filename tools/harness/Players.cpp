/*
 * Matches the running screen with the player that can play it. The table pairs the class name of a
 * screen with a function that makes the player, and the player for the dot puzzles lives here too.
 */
#include "harness/Players.h"

#include <array>

#include "engine/Log.h"
#include "harness/CatchingPlayers.h"
#include "harness/MelodyPlayer.h"
#include "harness/Sight.h"

namespace kobumi::harness {
namespace {

class PuzzlePlayer final : public Player {
 public:
  using Player::Player;

  // One stroke over all the dots, which passes over those that are joined already.
  void takeTurn() override {
    // Counts from "Angka1.png" up to the first number that is not found. The first press touches
    // down and the later ones move the same finger.
    for (int number = 1; const auto dot = find(engine::concat("Angka", number, ".png")); ++number) {
      press(dot->position);
      app_.wait(0.2);
    }
    // Takes a step even when there was no dot, which keeps playUntil() from looping without time
    // passing.
    rest();
  }
};

template <class Kind>
std::unique_ptr<Player> make(App& app) {
  return std::make_unique<Kind>(app);
}

struct Skill {
  std::string_view screen;
  std::unique_ptr<Player> (*player)(App&);
};

constexpr auto kSkills = std::to_array<Skill>({
    {"SceneConnectingDotDarat", make<PuzzlePlayer>},
    {"SceneConnectingDotLaut", make<PuzzlePlayer>},
    {"SceneConnectingDotUdara", make<PuzzlePlayer>},
    {"SceneGame2TangkapTelurDrag", make<EggPlayer>},
    {"SceneGame2TangkapTelur", make<ArrowEggPlayer>},
    {"SceneGame3TangkapCapung", make<DragonflyPlayer>},
    {"SceneGame4Musik", make<MelodyPlayer>},
    {"SceneGame5TangkapIkan", make<FishPlayer>},
});

}  // namespace

// Looks at the screen once, at the call. After a change of screen a new player has to be asked
// for.
std::unique_ptr<Player> playerOfScreen(App& app) {
  for (const Skill& skill : kSkills) {
    if (skill.screen == App::screen()) return skill.player(app);
  }
  return nullptr;
}

}  // namespace kobumi::harness
