// Plays nothing, but answers as if it did, so that the app behaves the same without a sound device.
#pragma once

#include "engine/audio/Speaker.h"

namespace engine {

class SilentSpeaker : public Speaker {
 public:
  void playMusic(const std::string& /*path*/, bool /*loop*/) override { music_ = Music::Playing; }
  void stopMusic() override { music_ = Music::Stopped; }
  void pauseMusic() override {
    if (music_ == Music::Playing) music_ = Music::Paused;
  }
  void resumeMusic() override {
    if (music_ == Music::Paused) music_ = Music::Playing;
  }
  bool isMusicPlaying() const override { return music_ == Music::Playing; }
  float musicVolume() const override { return volume_; }
  void setMusicVolume(float volume) override { volume_ = volume; }

  EffectId playEffect(const std::string& /*path*/, bool /*loop*/, float /*gain*/) override {
    return ++lastEffect_;
  }
  void preloadEffect(const std::string& /*path*/) override {}
  void unloadEffect(const std::string& /*path*/) override {}
  void stopEffect(EffectId /*id*/) override {}
  void pauseEffect(EffectId /*id*/) override {}
  void resumeEffect(EffectId /*id*/) override {}
  void stopAllEffects() override {}
  void pauseAllEffects() override {}
  void resumeAllEffects() override {}
  void setMaxStreams(int /*count*/) override {}
  void end() override { music_ = Music::Stopped; }

 private:
  enum class Music { Stopped, Playing, Paused };

  Music music_ = Music::Stopped;
  float volume_ = 1;
  EffectId lastEffect_ = 0;
};

}  // namespace engine
