// The two-state button that turns the background music on and off, and saves the choice.
#pragma once

#include "runtime/Screen.h"

namespace kobumi {

// It starts in the saved state, and leaves the music alone while the screen is frozen.
Toggle& addMusicSwitch(const Screen& screen, Menu& menu, Vec2 place);

}  // namespace kobumi
