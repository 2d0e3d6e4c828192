#include "engine/sdl/Mixer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/TaskQueue.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/SilentSpeaker.h"
#include "engine/io/Files.h"
#include "engine/sdl/SdlSubsystem.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kDefaultStreams = 24;
constexpr int kAnyChannel = -1;
// About three quarters of a minute of decoded effects.
constexpr std::size_t kChunkBudget = std::size_t{8} << 20;

int repeatsFor(bool loop) { return loop ? -1 : 0; }

int levelFor(float share) {
  return static_cast<int>(std::clamp(share, 0.0f, 1.0f) * MIX_MAX_VOLUME / Limiter::kHeadroom);
}

// Runs on the sound device's thread, on each finished piece of the mix.
void limit(void* limiter, Uint8* bytes, int count) {
  static_cast<Limiter*>(limiter)->restore(
      {reinterpret_cast<std::int16_t*>(bytes), count / sizeof(std::int16_t)});
}

class Mixer final : public Speaker {
 public:
  Mixer()
      : open_(audio_.isReady() && SDL_GetNumAudioDevices(SDL_FALSE) != 0 &&
              Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0) {
    if (!open_) return;
    setMaxStreams(kDefaultStreams);
    setMusicVolume(1);
    Mix_SetPostMix(limit, &limiter_);
  }
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer() override {
    if (!open_) return;
    end();
    // SDL frees what it keeps for a thread only if it has started that thread itself.
    effects_.add(SDL_TLSCleanup);
    effects_.finish();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
  }

  bool isOpen() const { return open_; }

  void playMusic(const std::string& path, bool loop) override {
    Mix_HaltMusic();
    music_.reset(Mix_LoadMUS(files().fullPath(path).c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), repeatsFor(loop)) != 0) logUnreadable(path);
  }
  void stopMusic() override { Mix_HaltMusic(); }
  void pauseMusic() override { Mix_PauseMusic(); }
  void resumeMusic() override { Mix_ResumeMusic(); }
  bool isMusicPlaying() const override { return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }
  float musicVolume() const override { return musicVolume_; }
  void setMusicVolume(float volume) override {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Mix_VolumeMusic(levelFor(volume));
  }

  EffectId playEffect(const std::string& path, bool loop, float gain) override {
    const EffectId id = ++lastEffect_;
    effects_.add([this, file = files().fullPath(path), loop, gain, id] {
      Mix_Chunk* chunk = load(file);
      const int channel = Mix_GroupAvailable(kAnyChannel);
      if (chunk == nullptr || channel < 0) return;
      Mix_Volume(channel, levelFor(gain));
      Mix_PlayChannel(channel, chunk, repeatsFor(loop));
      effectOnChannel_[channel] = id;
    });
    return id;
  }
  void preloadEffect(const std::string& path) override {
    effects_.add([this, file = files().fullPath(path)] { load(file); });
  }
  void unloadEffect(const std::string& path) override {
    effects_.add([this, file = files().fullPath(path)] { chunks_.erase(file); });
  }
  void stopEffect(EffectId id) override { onChannelOf(id, Mix_HaltChannel); }
  void pauseEffect(EffectId id) override { onChannelOf(id, Mix_Pause); }
  void resumeEffect(EffectId id) override { onChannelOf(id, Mix_Resume); }
  void stopAllEffects() override { onEveryChannel(Mix_HaltChannel); }
  void pauseAllEffects() override { onEveryChannel(Mix_Pause); }
  void resumeAllEffects() override { onEveryChannel(Mix_Resume); }
  void setMaxStreams(int count) override {
    effects_.finish();
    effectOnChannel_.resize(Mix_AllocateChannels(std::max(count, 1)));
  }

  void end() override {
    stopMusic();
    stopAllEffects();
    effects_.finish();
    music_.reset();
    chunks_.clear();
  }

 private:
  static void logUnreadable(const std::string& path) { log("Cannot read the sound ", path); }

  // A file that cannot be read is remembered as such, and logged once.
  Mix_Chunk* load(const std::string& file) {
    if (!chunks_.contains(file)) keepToBudget();
    const auto [entry, isNew] = chunks_.try_emplace(file);
    if (isNew) entry->second.reset(Mix_LoadWAV(file.c_str()));
    if (isNew && !entry->second) logUnreadable(file);
    return entry->second.get();
  }

  // Drops all that are not playing, which only means decoding some of them again.
  void keepToBudget() {
    std::size_t bytes = 0;
    for (const auto& [file, chunk] : chunks_) bytes += chunk ? chunk->alen : 0;
    if (bytes <= kChunkBudget) return;
    std::erase_if(chunks_, [this](const auto& entry) {
      return entry.second && !isPlaying(entry.second.get());
    });
  }

  bool isPlaying(const Mix_Chunk* chunk) const {
    for (int channel = 0; channel < std::ssize(effectOnChannel_); ++channel) {
      if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk) return true;
    }
    return false;
  }

  void onChannelOf(EffectId id, const std::function<void(int)>& command) {
    effects_.add([this, id, command] {
      const auto found = std::ranges::find(effectOnChannel_, id);
      if (found == effectOnChannel_.end()) return;
      command(static_cast<int>(found - effectOnChannel_.begin()));
    });
  }

  void onEveryChannel(const std::function<void(int)>& command) {
    effects_.add([command] { command(kAnyChannel); });
  }

  SdlSubsystem audio_{SDL_INIT_AUDIO};
  bool open_;
  Limiter limiter_;
  float musicVolume_ = 1;
  Handle<Mix_Music, Mix_FreeMusic> music_;
  std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> chunks_;
  std::vector<EffectId> effectOnChannel_;
  EffectId lastEffect_ = 0;
  // Decoding an effect takes milliseconds, which a frame does not have. So all that concerns
  // effects, their chunks and their channels happens on this thread, in the order of asking.
  TaskQueue effects_;
};

}  // namespace

std::unique_ptr<Speaker> openSpeaker() {
  if (auto mixer = std::make_unique<Mixer>(); mixer->isOpen()) return mixer;
  log("There is no sound device; running silent");
  return std::make_unique<SilentSpeaker>();
}

void restSoundDuring(const std::function<void()>& wait) {
  // SDL_mixer keeps its device's id to itself, but it opens the only one, and SDL counts from 2.
  // Without a device these calls do nothing.
  constexpr SDL_AudioDeviceID kDevice = 2;
  SDL_LockAudioDevice(kDevice);
  wait();
  SDL_UnlockAudioDevice(kDevice);
}

}  // namespace engine
