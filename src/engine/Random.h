// The one Mersenne twister that everything on the rendering thread draws from, so that a seed and
// the input reproduce a run.
#pragma once

#include <cstdint>
#include <functional>
#include <source_location>

namespace engine {

void seedRandom(std::uint32_t seed);

// Uniform, both ends included.
int randomInt(int low, int high, std::source_location where = std::source_location::current());

// Uniform in [0, 1), from one 32-bit draw.
float randomUnit(std::source_location where = std::source_location::current());

// Told of every draw and of the code that asked for it, so that a test can pin the order in which
// a screen draws; an empty watcher stops. Helpers that draw for their caller pass its place on.
using DrawWatcher = std::function<void(const std::source_location& where)>;
void watchDraws(DrawWatcher watcher);

}  // namespace engine
