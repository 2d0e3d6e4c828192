// How the benchmark keeps each screen busy.
#pragma once

#include <string_view>

#include "harness/App.h"

namespace kobumi::bench {

// Sets the game's state so that the screen opens with as much on it as it can have. The round, from
// 0, picks the puzzle's animal and the game whose result is shown.
void prepareVisit(int round);

// Plays the screen that has just opened, as far as it goes.
void playVisit(harness::App& app);

}  // namespace kobumi::bench
