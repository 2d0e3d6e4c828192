// Finds the player for whichever puzzle or game is running.
#pragma once

#include <memory>

#include "harness/Player.h"

namespace kobumi::harness {

// Null for a screen on which there is nothing to win.
std::unique_ptr<Player> playerOfScreen(App& app);

}  // namespace kobumi::harness
