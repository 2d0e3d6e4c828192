/*
 * Plays effects, voices and looping themes through the speaker, and fades the music. An effect
 * name first gets its extension, then resolve turns it into a path or refuses it, and a path goes
 * on to the speaker. Themes take a shorter road: playTheme reads the saved switch, stops what is
 * playing and hands over to playBackgroundMusic. The fade and the button tune keep their progress
 * in static fields, so their callers share one state.
 */
#include "runtime/RuvoAudio.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/java/JavaCall.h"
#include "runtime/GlobalVar.h"
#include "runtime/JavaClasses.h"
#include "runtime/RuvoRes.h"

namespace kobumi {
namespace {

constexpr std::string_view kMusicSwitch = "MUSIC";
constexpr std::string_view kEffectSwitch = "EFFECT";
constexpr std::string_view kGameTheme = "sfx/gameplay";

std::string rooted(std::string_view file) { return concat(RuvoRes::getResourcesPath(), file); }

std::string_view voiceFolder() {
  if (GlobalVar::language == GlobalVar::Indonesian) return "sfx/voices_id";
  return GlobalVar::language == GlobalVar::English ? "sfx/voices_en" : "";
}

}  // namespace

// Stops no sound and leaves the saved switches alone. A fade step that still runs afterwards
// changes by nothing and sets the music to volume 1.
void RuvoAudio::reset() {
  _autoLanguage = true;
  targetVolume = volumeNow = 1;
  difPerUpdate = 0;
  totalUpdate = _idxArrMelody = 0;
  _arrMelody.clear();
  _EffectsID.clear();
}

EffectId RuvoAudio::playEffect(std::string_view name, float gain, bool loop, bool raw) {
  return playFile(getFullPath(name), gain, loop, raw);
}

// Takes the name with its extension, so that the button tune can play formats other than .ogg.
EffectId RuvoAudio::playFile(const std::string& file, float gain, bool loop, bool raw) {
  const std::optional<std::string> path = resolve(file, raw);
  return path ? speaker().playEffect(*path, loop, gain) : kNoEffect;
}

EffectId RuvoAudio::playEffect(std::string_view name, bool loop, bool raw) {
  return playEffect(name, 1, loop, raw);
}

EffectId RuvoAudio::playEffectLoop(std::string_view name, bool raw) {
  return playEffect(name, true, raw);
}

EffectId RuvoAudio::playVoice(std::string_view name, bool raw) {
  return playEffect(name, false, raw);
}

// Goes through the same resolve as playing, so the path loaded is the one playEffect asks for
// while language and switches stay the same.
void RuvoAudio::preloadEffect(std::string_view name, bool raw) {
  if (const auto path = resolve(getFullPath(name), raw)) speaker().preloadEffect(*path);
}

void RuvoAudio::unloadEffect(std::string_view name, bool raw) {
  if (const auto path = resolve(getFullPath(name), raw)) speaker().unloadEffect(*path);
}

void RuvoAudio::removeEffect(EffectId id) {
  const auto found = std::ranges::find(_EffectsID, id);
  if (found != _EffectsID.end()) _EffectsID.erase(found);
}

float RuvoAudio::getDuration(std::string_view name, float /*unused*/) {
  return callJava<float>(java::kDevice, "getSoundDuration", getFullPath(name));
}

// Neither the music switch nor the voice folder is looked at here; the name counts from the root.
void RuvoAudio::playBackgroundMusic(std::string_view name, bool loop) {
  speaker().playMusic(rooted(getFullPath(name)), loop);
}

void RuvoAudio::playMainTheme() {
  // playTheme would stop the running music and start anew, so the check comes first.
  if (!isBackgroundMusicPlaying()) playTheme(kMainTheme);
}

void RuvoAudio::playGameTheme() { playTheme(kGameTheme); }

void RuvoAudio::playGameTheme(int number) { playTheme(concat(kGameTheme, number)); }

void RuvoAudio::playGameTheme(int lowest, int highest) {
  playGameTheme(randomInt(lowest, highest));
}

void RuvoAudio::playTheme(std::string_view name) {
  // Stands before the stop, so with the switch off any music already playing is left as it is.
  if (!isMusicEnabled()) return;
  if (isBackgroundMusicPlaying()) stopBackgroundMusic();
  playBackgroundMusic(name, true);
}

void RuvoAudio::setVolume(Node& layer, float seconds, float volume) {
  constexpr float kInterval = 0.06f;
  targetVolume = volume;
  volumeNow = speaker().musicVolume();
  // At least one step, so a fade shorter than the interval does not divide by zero. One second
  // gives 16 steps; from volume 1 to 0.2 each of them moves 0.05.
  totalUpdate = std::max(static_cast<int>(seconds / kInterval), 1);
  difPerUpdate = std::abs(targetVolume - volumeNow) / static_cast<float>(totalUpdate);

  // Captures nothing and reads the static fields, so steps of an earlier fade that still run head
  // for the new target too.
  const auto step = [] {
    // The clamp gives the change its direction and keeps a step from passing the target.
    const float change = std::clamp(targetVolume - volumeNow, -difPerUpdate, difPerUpdate);
    volumeNow = std::clamp(volumeNow + change, 0.0f, 1.0f);
    speaker().setMusicVolume(volumeNow);
  };
  layer.run(repeat(sequence(delay(kInterval), step), totalUpdate));
}

bool RuvoAudio::isMusicEnabled() { return store().getBool(kMusicSwitch, true); }

void RuvoAudio::setMusicEnabled(bool enabled) { store().setBool(kMusicSwitch, enabled); }

bool RuvoAudio::isEffectEnabled() { return store().getBool(kEffectSwitch, true); }

void RuvoAudio::setEffectEnabled(bool enabled) { store().setBool(kEffectSwitch, enabled); }

void RuvoAudio::setButtonMelodyData(const std::string& file) {
  rapidjson::Document melody;
  // The iterative parser does not recurse, so deep nesting cannot exhaust the stack. A missing
  // file becomes empty text, which fails the object test below.
  melody.Parse<rapidjson::kParseIterativeFlag>(files().read(file).value_or("").c_str());
  if (!melody.IsObject() || !melody.HasMember("song") || !melody["song"].IsArray()) return;
  for (const auto& note : melody["song"].GetArray()) {
    // Notes join those already there, and entries that are not integers are skipped: [3, "x", 5]
    // adds 3 and 5.
    if (note.IsInt()) _arrMelody.push_back(note.GetInt());
  }
}

void RuvoAudio::playButtonEffect() {
  // The wrap happens at the next tap, before the index is used, which also covers a list that has
  // become shorter.
  if (_idxArrMelody >= std::ssize(_arrMelody)) _idxArrMelody = 0;
  if (!_arrMelody.empty()) {
    const std::string note = concat("sfx/melodi/", _arrMelody[_idxArrMelody]);
    for (const char* extension : {".mp3", ".aac", ".ogg"}) {
      const std::string file = note + extension;
      if (!files().exists(rooted(file))) continue;
      ++_idxArrMelody;
      // playEffect would add .ogg to a name that already has its extension.
      playFile(file, 1, false, false);
      return;
    }
  }
  playSound(kTouchSound);
}

std::string RuvoAudio::getFullPath(std::string_view name) { return concat(name, ".ogg"); }

RuvoAudio::Whereabouts RuvoAudio::isSFXExist(std::string_view file) {
  // With the language search off the answer is UnderRoot without a look at the disk.
  if (!_autoLanguage || files().exists(rooted(file))) return UnderRoot;
  if (files().exists(getNewPath(file))) return InVoiceFolder;
  log("path/format SALAH!");
  return Nowhere;
}

std::string RuvoAudio::getNewPath(std::string_view file) {
  // Cuts by length without comparing: in English "sfx/hello.ogg" becomes
  // "sfx/voices_en/hello.ogg". The min keeps a shorter name from being cut past its end.
  file.remove_prefix(std::min(file.size(), std::string_view("sfx").size()));
  return rooted(concat(voiceFolder(), file));
}

std::optional<std::string> RuvoAudio::resolve(const std::string& file, bool raw) {
  if (raw) return file;
  const Whereabouts where = isSFXExist(file);
  // The file is looked for before the switch is read, so a missing one is logged even with effects
  // off.
  if (where == Nowhere || !isEffectEnabled()) return std::nullopt;
  return where == UnderRoot ? rooted(file) : getNewPath(file);
}

EffectId playEffect(std::string_view name, bool loop, bool raw) {
  return RuvoAudio::playEffect(name, loop, raw);
}

PlayEffect PlayEffect::create(std::string_view name, bool loop, bool raw) {
  PlayEffect action;
  action.initData(name, loop, raw);
  return action;
}

bool PlayEffect::initData(std::string_view name, bool loop, bool raw) {
  // The action keeps its own copy of the name, so it can run after the caller's text is gone.
  name_ = name;
  loop_ = loop;
  raw_ = raw;
  return true;
}

}  // namespace kobumi
