// Halting the app while it is out of sight, and going on afterwards.
#pragma once

#include "engine/io/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "runtime/RuvoAudio.h"

namespace kobumi {

// Returns whether there was music to pause. The app may never come back, so a value that could not
// be saved yet is tried once more.
inline bool pauseApp() {
  director().stopAnimation();
  store().flush();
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
