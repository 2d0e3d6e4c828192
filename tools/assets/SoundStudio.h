// Makes one sound into an Ogg Vorbis file, with espeak-ng, abc2midi, FluidSynth and sox.
#pragma once

#include <string>

#include "assets/Files.h"
#include "assets/SoundSamples.h"
#include "assets/SoundSources.h"

namespace kobumi::assets {

class SoundStudio {
 public:
  // Scores are named from this folder.
  explicit SoundStudio(const fs::path& sources) : sources_(fs::absolute(sources)) {}

  // Throws if a program fails, a step clips or the sound runs over its limit.
  void record(const Sound& sound, const fs::path& ogg) const;

  // The samples of any file that sox reads.
  Samples decode(const fs::path& file) const;

 private:
  Samples mix(const Sound& sound) const;
  Samples render(const SoundLayer& layer) const;
  // The words that name the layer's raw material to sox.
  Words materialOf(const SoundLayer& layer) const;
  std::string speak(const SoundLayer& layer) const;
  std::string perform(const fs::path& score) const;

  Words inputOf(const Samples& samples) const;
  Samples process(const Words& input, const Words& effects) const;
  void sox(const std::vector<Words>& arguments) const;

  fs::path sources_;
  ScratchFolder scratch_;
};

}  // namespace kobumi::assets
