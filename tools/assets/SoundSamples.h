// The arithmetic of mixing, on one channel of samples between -1 and 1.
#pragma once

#include <vector>

namespace kobumi::assets {

using Samples = std::vector<float>;

constexpr int kSampleRate = 44100;

// No sound peaks above this many decibels, which leaves room for the others that play with it.
constexpr double kPeakCeiling = -4;

double secondsOf(const Samples& samples);

// Scales the samples so that they peak at this many decibels. Silence throws.
void setPeak(Samples& samples, double decibels);

// Scales the samples so that their loudest fifth of a second has this power in decibels, or as
// near to it as the ceiling allows.
void setLoudness(Samples& samples, double decibels);

// Adds the layer from this time on; the mix grows as needed.
void mixIn(Samples& mix, const Samples& layer, double startSeconds);

// Exactly this long, with all that rings on past the end laid over the start: played round and
// round, it sounds as if the performance went on.
Samples folded(const Samples& samples, double seconds);

// Drops the end that is too quiet to hear.
void trimTail(Samples& samples);

}  // namespace kobumi::assets
