// The figures that are taken from outside, by starting build/kobumi on the display of DISPLAY.
#pragma once

namespace kobumi::bench {

// Milliseconds from starting the process, on an empty data folder, until the screen shows a
// picture.
double timeLaunch();

// The percent of one core that all its threads use while the main menu is out of sight.
double measureBackgroundCpu();

}  // namespace kobumi::bench
