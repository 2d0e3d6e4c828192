// Keeps sounds that play together from clipping. They are mixed at a fraction of their level, and
// this brings the mix back up: all the way while that fits, and less for the moments it would not.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace engine {

class Limiter {
 public:
  // Sounds are mixed this many times quieter than they are meant to be heard.
  static constexpr float kHeadroom = 4;

  void restore(std::span<std::int16_t> samples) {
    for (std::int16_t& sample : samples) {
      const float wanted = static_cast<float>(sample) * kHeadroom;
      peak_ = std::max({std::abs(wanted), peak_ * kRelease, kCeiling});
      sample = static_cast<std::int16_t>(wanted * (kCeiling / peak_));
    }
  }

 private:
  static constexpr float kCeiling = 32000;
  // Per sample: a peak is forgotten over about a tenth of a second, too slowly to distort.
  static constexpr float kRelease = 0.9999f;

  float peak_ = kCeiling;
};

}  // namespace engine
