// Sound: one streamed piece of music, and effects that are decoded whole and play side by side.
// Paths are those of Files. A file that cannot be played is logged.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

using EffectId = std::uint32_t;
inline constexpr EffectId kNoEffect = 0xffffffff;

class Speaker {
 public:
  virtual ~Speaker() = default;

  virtual void playMusic(const std::string& path, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  // False while the music is paused.
  virtual bool isMusicPlaying() const = 0;
  // From 0 to 1.
  virtual float musicVolume() const = 0;
  virtual void setMusicVolume(float volume) = 0;

  // Does not wait for the decoding, so an effect that cannot be played may have an id too.
  virtual EffectId playEffect(const std::string& path, bool loop, float gain) = 0;
  virtual void preloadEffect(const std::string& path) = 0;
  virtual void unloadEffect(const std::string& path) = 0;
  virtual void stopEffect(EffectId id) = 0;
  virtual void pauseEffect(EffectId id) = 0;
  virtual void resumeEffect(EffectId id) = 0;
  virtual void stopAllEffects() = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  // How many effects may play at once.
  virtual void setMaxStreams(int count) = 0;

  // Silences everything and frees what has been loaded.
  virtual void end() = 0;
};

// The running engine's.
Speaker& speaker();

}  // namespace engine
