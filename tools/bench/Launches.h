// The figures that are taken from outside, by starting build/kobumi on the display of DISPLAY.
#pragma once

#include <span>

namespace kobumi::bench {

// Milliseconds from starting the process, on an empty data folder, until the screen shows a
// picture.
double timeLaunch();

// The percent of one core that all its threads use while the main menu is out of sight.
double measureBackgroundCpu();

// A click in the window's pixels, from its top left, and the screen that it opens.
struct Click {
  int x;
  int y;
  const char* opens;
};

// The same while the screen that the clicks lead to from the main menu is shown.
double measureCpuOn(std::span<const Click> way);

}  // namespace kobumi::bench
