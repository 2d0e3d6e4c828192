/*
 * Answers the app in place of the speaker, the desktop and the Java part, and keeps a list of
 * events. All requests and log lines go through record(), which stamps them with the time last set
 * and appends them under a mutex. Readers either copy the list or take it and leave it empty.
 */
#include "harness/Recorder.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "runtime/RuvoArchive.h"

namespace kobumi::harness {

using Kind = Event::Kind;

bool reportsMissingAsset(const Event& event) {
  constexpr std::array kOpenings{"HILANG", "path/format SALAH!", "Cannot read the",
                                 "Cannot find the", "Refusing the picture"};
  return event.kind == Kind::Log && std::ranges::any_of(kOpenings, [&event](const char* opening) {
           return event.subject.starts_with(opening);
         });
}

// Hooks itself into the engine's Java part and log by address, so the destructor has to undo both.
Recorder::Recorder(const Device& device)
    : answers_{{"getPackageName", std::string("com.ruvokarya.kobumi")},
               {"getDeviceCapabilityCode", device.lowEnd ? 1 : 0},
               {"isTablet", device.tablet},
               {"isInterstitialReady", device.interstitialReady}} {
  engine::setJavaPart(this);
  engine::redirectLog([this](std::string_view line) { record({Kind::Log, std::string(line)}); });
}

Recorder::~Recorder() {
  engine::redirectLog({});
  engine::setJavaPart(nullptr);
}

void Recorder::record(Event event) {
  // Replaces whatever time the caller filled in.
  event.time = time_;
  const std::scoped_lock lock(mutex_);
  events_.push_back(std::move(event));
}

std::vector<Event> Recorder::events() const {
  const std::scoped_lock lock(mutex_);
  return events_;
}

// Taken and emptied under one lock, so an event from another thread lands either in this batch or
// in the next.
std::vector<Event> Recorder::takeEvents() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(events_, {});
}

// Empties the whole list: events of other kinds are dropped.
std::vector<std::string> Recorder::takeLog() {
  std::vector<std::string> lines;
  for (const Event& event : takeEvents()) {
    if (event.kind == Kind::Log) lines.push_back(event.subject);
  }
  return lines;
}

void Recorder::answer(const std::string& method, engine::JavaValue value) {
  const std::scoped_lock lock(mutex_);
  answers_[method] = std::move(value);
}

void Recorder::playMusic(const std::string& path, bool loop) {
  recordSound(Kind::Music, path, loop);
  if (echo_ != nullptr) echo_->playMusic(path, loop);
  SilentSpeaker::playMusic(path, loop);
}

void Recorder::stopMusic() {
  record({Kind::StopMusic});
  if (echo_ != nullptr) echo_->stopMusic();
  SilentSpeaker::stopMusic();
}

engine::EffectId Recorder::playEffect(const std::string& path, bool loop, float gain) {
  recordSound(Kind::Effect, path, loop);
  if (echo_ != nullptr) echo_->playEffect(path, loop, gain);
  // The id is the silent speaker's; the one from the echo is not kept.
  return SilentSpeaker::playEffect(path, loop, gain);
}

void Recorder::stopAllEffects() {
  record({Kind::StopEffects});
  if (echo_ != nullptr) echo_->stopAllEffects();
}

void Recorder::recordSound(Kind kind, std::string path, bool loop) {
  // As a real speaker would.
  if (!engine::files().exists(path)) engine::log("Cannot read the sound ", path);
  // Leaves a path relative to the resources root, so the record does not depend on where the
  // assets lie.
  if (path.starts_with(RuvoArchive::respath)) path.erase(0, RuvoArchive::respath.size());
  record({.kind = kind, .subject = std::move(path), .loop = loop});
}

bool Recorder::openUrl(const std::string& url) {
  record({Kind::Url, url});
  return true;
}

void Recorder::showMessage(const std::string& text, const std::string& title) {
  record({Kind::Message, text, title});
}

std::optional<engine::JavaValue> Recorder::callStatic(
    const engine::JavaMethod& method, std::span<const engine::JavaValue> arguments) {
  // Must come before the lock: record() takes the same mutex, which cannot be locked twice by one
  // thread.
  record({Kind::Java, method.classPath, method.name, {arguments.begin(), arguments.end()}});
  const std::scoped_lock lock(mutex_);
  // The full "class/Path.method" is tried first, so an answer for one class wins over one for the
  // bare name.
  for (const std::string& name : {method.classPath + "." + method.name, method.name}) {
    if (const auto known = answers_.find(name); known != answers_.end()) return known->second;
  }
  // With no answer set, the return type at the end of the JNI signature decides: "(I)Z" gives
  // false, and a closing ";" marks an object, answered with an empty string.
  switch (method.signature.back()) {
    case 'Z':
      return false;
    case 'I':
      return 0;
    case 'F':
      return 0.0f;
    case ';':
      return std::string();
    default:
      return std::monostate{};
  }
}

}  // namespace kobumi::harness
