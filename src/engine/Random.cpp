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

}  // namespace

void seedRandom(std::uint32_t seed) { twister().seed(seed); }

int randomInt(int low, int high) {
  return std::uniform_int_distribution(low, std::max(low, high))(twister());
}

float randomUnit() {
  // The highest draws would round up to 1.
  return std::min(static_cast<float>(twister()()) * 0x1p-32f, std::nextafter(1.0f, 0.0f));
}

}  // namespace engine
