// The launcher's command line.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kobumi::host {

// The limits and default size are written out by hand, so they must be changed together with
// kSmallestSide, kLargestSide and the defaults in Options.
inline constexpr std::string_view kUsage = R"(Usage: kobumi [OPTION]...
Kobumi Taman Satwa, in which young children learn about animals.

  --data-dir DIR  keep saved data and unpacked assets in DIR
                  (default: $XDG_DATA_HOME/kobumi, or ~/.local/share/kobumi)
  --size WxH      open a window of W by H pixels, 100 to 8192 each (default: 1024x768)
  --fullscreen    fill the screen
  --low-end       play as a low-end device does, with half-size pictures
  --tablet        play as a tablet does
  --help          show this text

The mouse or a finger touches, and Escape is the back key.
)";

struct Options {
  // After parsing, this is empty only when help was asked for and no folder was given.
  std::string dataFolder;
  int width = 1024;
  int height = 768;
  bool fullscreen = false;
  // This and tablet reach Java as system properties, set before the machine starts, while
  // fullscreen is an argument of the call that runs the app.
  bool lowEnd = false;
  bool tablet = false;
  bool help = false;
};

// Throws std::invalid_argument, with a line for the user.
Options parseOptions(std::span<char* const> arguments);

}  // namespace kobumi::host
