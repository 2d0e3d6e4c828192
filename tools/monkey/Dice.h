// The monkey's own chance, kept apart from the app's so that neither shifts the other's draws.
#pragma once

#include <cstdint>
#include <random>

namespace kobumi::harness {

class Dice {
 public:
  explicit Dice(std::uint32_t seed) : twister_(seed) {}

  // Both ends included.
  int roll(int low, int high) { return std::uniform_int_distribution(low, high)(twister_); }
  float between(float low, float high) {
    return std::uniform_real_distribution(low, high)(twister_);
  }
  bool oneIn(int tries) { return roll(1, tries) == 1; }

  template <class Choices>
  auto pick(const Choices& choices) {
    return choices[roll(0, static_cast<int>(choices.size()) - 1)];
  }

 private:
  std::mt19937 twister_;
};

}  // namespace kobumi::harness
