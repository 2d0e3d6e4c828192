/*
 * Serves every draw from one generator without a lock, randomly seeded until seedRandom() is
 * called, and tells the watcher before drawing.
 */
#include "engine/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {
namespace {

std::mt19937& twister() {
  static std::mt19937 shared{std::random_device{}()};
  return shared;
}

DrawWatcher& currentWatcher() {
  static DrawWatcher watching;
  return watching;
}

void tell(const std::source_location& where) {
  if (currentWatcher()) currentWatcher()(where);
}

}  // namespace

void seedRandom(std::uint32_t seed) { twister().seed(seed); }

int randomInt(int low, int high, std::source_location where) {
  tell(where);
  // A `high` below `low` is raised to it, as the distribution requires ordered bounds: (5, 2)
  // gives 5.
  return std::uniform_int_distribution(low, std::max(low, high))(twister());
}

float randomUnit(std::source_location where) {
  // Scaling by 2^-32 turns a draw of 2147483648 into 0.5.
  tell(where);
  // The highest draws would round up to 1.
  return std::min(static_cast<float>(twister()()) * 0x1p-32f, std::nextafter(1.0f, 0.0f));
}

void watchDraws(DrawWatcher watcher) { currentWatcher() = std::move(watcher); }

}  // namespace engine
