/*
 * Works on plain vectors of samples, mostly in place. Levels come in as decibels and are turned
 * into factors, times come in as seconds and are turned into counts of samples. Loudness builds on
 * the peak: a sound is raised to the ceiling first and then only lowered.
 */
#include "assets/SoundSamples.h"

#include <algorithm>
#include <cmath>

#include "assets/BuildError.h"

namespace kobumi::assets {
namespace {

constexpr double kLoudnessSeconds = 0.2;
constexpr double kInaudible = -66;

size_t samplesIn(double seconds) { return std::lround(seconds * kSampleRate); }

// 0 decibels is a factor of 1, and -20 is 0.1.
double amplitude(double decibels) { return std::pow(10, decibels / 20); }

double peakOf(const Samples& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  // Silence has no peak to scale by, and setPeak would divide by zero.
  if (peak == 0) throw BuildError("there is only silence");
  return peak;
}

// Slides a window of 8820 samples along and keeps the highest energy. A shorter sound is still
// divided by the full window, so it counts as quieter.
double loudestRms(const Samples& samples) {
  const size_t window = samplesIn(kLoudnessSeconds);
  double energy = 0;
  double most = 0;
  for (size_t index = 0; index < samples.size(); ++index) {
    energy += samples[index] * samples[index];
    if (index >= window) energy -= samples[index - window] * samples[index - window];
    most = std::max(most, energy);
  }
  return std::sqrt(most / static_cast<double>(window));
}

void scale(Samples& samples, double factor) {
  for (float& sample : samples) sample = static_cast<float>(sample * factor);
}

}  // namespace

double secondsOf(const Samples& samples) { return double(samples.size()) / kSampleRate; }

void setPeak(Samples& samples, double decibels) {
  scale(samples, amplitude(decibels) / peakOf(samples));
}

void setLoudness(Samples& samples, double decibels) {
  setPeak(samples, kPeakCeiling);
  // Capped at 1 so that the peak stays at the ceiling. If the loudest stretch now has -10
  // decibels, asking for -16 halves the samples, and asking for -6 changes nothing.
  scale(samples, std::min(1.0, amplitude(decibels) / loudestRms(samples)));
}

void mixIn(Samples& mix, const Samples& layer, double startSeconds) {
  const size_t start = samplesIn(startSeconds);
  mix.resize(std::max(mix.size(), start + layer.size()));
  for (size_t index = 0; index < layer.size(); ++index) mix[start + index] += layer[index];
}

Samples folded(const Samples& samples, double seconds) {
  Samples loop(samplesIn(seconds));
  for (size_t index = 0; index < samples.size(); ++index) {
    // In a loop of 3 samples, samples 3 and 4 are added to 0 and 1. The length must come to at
    // least one sample.
    loop[index % loop.size()] += samples[index];
  }
  return loop;
}

void trimTail(Samples& samples) {
  const double floor = amplitude(kInaudible);
  while (!samples.empty() && std::abs(samples.back()) < floor) samples.pop_back();
}

}  // namespace kobumi::assets
