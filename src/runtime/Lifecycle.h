// Halting the app while it is out of sight, and going on afterwards.
#pragma once

#include "engine/scene/Director.h"
#include "runtime/RuvoAudio.h"

namespace kobumi {

// Returns whether there was music to pause.
inline bool pauseApp() {
  director().stopAnimation();
  RuvoAudio::pauseAllEffects();
  const bool musicPlays = RuvoAudio::isBackgroundMusicPlaying();
  if (musicPlays) RuvoAudio::pauseBackgroundMusic();
  return musicPlays;
}

inline void resumeApp(bool withMusic) {
  director().startAnimation();
  RuvoAudio::resumeAllEffects();
  if (withMusic) RuvoAudio::resumeBackgroundMusic();
}

}  // namespace kobumi
