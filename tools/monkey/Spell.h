// One spell of the monkey with the app, and the checks on what it leaves of it. The seed decides
// the device, the frame's shape, whether promotion images are cached, and every move.
#pragma once

#include <cstdint>
#include <string>

namespace kobumi::harness {

struct Spell {
  std::uint32_t seed = 1;
  // The monkey starts here, and is put back here after each bout.
  std::string screen;
  // Simulated.
  int seconds = 0;
  // As if the whole asset tree had been deleted.
  bool withoutAssets = false;
};

// Plays on an empty data folder, and returns a line on how it went. Throws std::runtime_error when
// a check fails. A turn that never ends raises SIGALRM.
std::string play(const Spell& spell, const std::string& dataDir);

}  // namespace kobumi::harness
