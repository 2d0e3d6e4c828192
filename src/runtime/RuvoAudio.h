// The one entry to sound. Names have no extension and count from the resources root ("sfx/touch");
// an effect that is not there is looked for in the content language's voice folder. A `raw` name is
// a packaged app asset, which plays whatever the effect switch says.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Speaker.h"
#include "runtime/Vocabulary.h"

namespace kobumi {

class RuvoAudio {
 public:
  // Where an effect's file lies.
  enum Whereabouts : int { Nowhere, UnderRoot, InVoiceFolder };

  // Restores the values at load.
  static void reset();

  // Effects. A name without a file gives kNoEffect.
  static EffectId playEffect(std::string_view name, float gain, bool loop, bool raw);
  static EffectId playEffect(std::string_view name, bool loop, bool raw);
  static EffectId playEffectLoop(std::string_view name, bool raw);
  static EffectId playVoice(std::string_view name, bool raw);
  static void preloadEffect(std::string_view name, bool raw);
  static void unloadEffect(std::string_view name, bool raw);
  static void stop(EffectId id) { speaker().stopEffect(id); }
  static void pause(EffectId id) { speaker().pauseEffect(id); }
  static void resume(EffectId id) { speaker().resumeEffect(id); }
  static void stopAllEffects() { speaker().stopAllEffects(); }
  static void pauseAllEffects() { speaker().pauseAllEffects(); }
  static void resumeAllEffects() { speaker().resumeAllEffects(); }
  static void removeEffect(EffectId id);
  static void setMaxStream(int count) { speaker().setMaxStreams(count); }
  // In seconds, as the Java part measures it.
  static float getDuration(std::string_view name, float unused);

  // Music. Only the themes heed the music switch; the main theme lets any playing music go on.
  static void playBackgroundMusic(std::string_view name, bool loop);
  static void playMainTheme();
  static void playGameTheme();
  static void playGameTheme(int number);
  static void playGameTheme(int lowest, int highest);
  static void stopBackgroundMusic() { speaker().stopMusic(); }
  static void pauseBackgroundMusic() { speaker().pauseMusic(); }
  static void resumeBackgroundMusic() { speaker().resumeMusic(); }
  static bool isBackgroundMusicPlaying() { return speaker().isMusicPlaying(); }
  // Fades the music to a volume, by an action on `layer`.
  static void setVolume(Node& layer, float seconds, float volume);

  // The saved switches.
  static bool isMusicEnabled();
  static void setMusicEnabled(bool enabled);
  static bool isEffectEnabled();
  static void setEffectEnabled(bool enabled);

  // Buttons can play a tune, a note a tap: the array "song" of a JSON file.
  static void setButtonMelodyData(const std::string& file);
  static void playButtonEffect();

  // Off, every effect plays from the root unchecked.
  static void setAutoLanguage(bool on) { _autoLanguage = on; }
  static void end() { speaker().end(); }

  static std::string getFullPath(std::string_view name);
  // These two take a name with its extension.
  static Whereabouts isSFXExist(std::string_view file);
  static std::string getNewPath(std::string_view file);

  static inline bool _autoLanguage = true;
  static inline float targetVolume = 1;
  static inline float volumeNow = 1;
  static inline float difPerUpdate = 0;
  static inline int totalUpdate = 0;
  static inline std::vector<int> _arrMelody;
  static inline int _idxArrMelody = 0;
  static inline std::vector<EffectId> _EffectsID;

 private:
  // These take a name with its extension.
  static EffectId playFile(const std::string& file, float gain, bool loop, bool raw);
  static std::optional<std::string> resolve(const std::string& file, bool raw);
  static void playTheme(std::string_view name);
};

EffectId playEffect(std::string_view name, bool loop, bool raw);

// The usual way to play an effect: once, at full gain, from the asset tree.
inline void playSound(std::string_view name) { playEffect(name, false, false); }

inline constexpr std::string_view kTouchSound = "sfx/touch";
inline constexpr std::string_view kMainTheme = "sfx/theme";

// An action that plays an effect when its sequence reaches it.
class PlayEffect {
 public:
  static PlayEffect create(std::string_view name, bool loop = false, bool raw = false);

  bool initData(std::string_view name, bool loop, bool raw);
  void update(float /*time*/) const { playEffect(name_, loop_, raw_); }
  PlayEffect clone() const { return *this; }
  PlayEffect reverse() const { return *this; }
  void operator()() const { update(1); }

 private:
  std::string name_;
  bool loop_ = false;
  bool raw_ = false;
};

}  // namespace kobumi
