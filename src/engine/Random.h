// The one Mersenne twister that everything on the rendering thread draws from, so that a seed and
// the input reproduce a run.
#pragma once

#include <cstdint>

namespace engine {

void seedRandom(std::uint32_t seed);

// Uniform, both ends included.
int randomInt(int low, int high);

// Uniform in [0, 1), from one 32-bit draw.
float randomUnit();

}  // namespace engine
