// Stands where the sound device, the desktop and the Java part would be, and writes down what the
// app asks of them, and what it logs.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Outside.h"
#include "engine/audio/SilentSpeaker.h"
#include "engine/java/JavaPart.h"

namespace kobumi::harness {

struct Event {
  enum class Kind { Screen, Effect, Music, StopEffects, StopMusic, Java, Url, Message, Log, Exit };

  Kind kind;
  // The screen's name, the sound's file, the Java class, the address or the text.
  std::string subject;
  // The Java method, or the message's title.
  std::string detail;
  std::vector<engine::JavaValue> arguments;
  bool loop = false;
  // In simulated seconds since launch.
  double time = 0;
};

// Whether the event is a log line about a picture, sound, font or skeleton that could not be had.
bool reportsMissingAsset(const Event& event);

// What the Java part says of the device.
struct Device {
  bool lowEnd = false;
  bool tablet = false;
  bool interstitialReady = false;
};

class Recorder final : public engine::SilentSpeaker,
                       public engine::Outside,
                       public engine::JavaPart {
 public:
  explicit Recorder(const Device& device = {});
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;
  ~Recorder() override;

  // Any thread may record.
  void record(Event event);
  std::vector<Event> events() const;
  std::vector<Event> takeEvents();
  // The log lines among takeEvents().
  std::vector<std::string> takeLog();
  void setTime(double seconds) { time_ = seconds; }
  // What the Java methods of this name return from now on; "class/Path.method" names just one.
  void answer(const std::string& method, engine::JavaValue value);
  // Has a real speaker start and stop the sounds as well.
  void echoTo(engine::Speaker& speaker) { echo_ = &speaker; }

  void playMusic(const std::string& path, bool loop) override;
  void stopMusic() override;
  engine::EffectId playEffect(const std::string& path, bool loop, float gain) override;
  void stopAllEffects() override;
  bool openUrl(const std::string& url) override;
  void showMessage(const std::string& text, const std::string& title) override;
  std::optional<engine::JavaValue> callStatic(
      const engine::JavaMethod& method, std::span<const engine::JavaValue> arguments) override;

 private:
  void recordSound(Event::Kind kind, std::string path, bool loop);

  engine::Speaker* echo_ = nullptr;
  mutable std::mutex mutex_;
  std::vector<Event> events_;
  std::map<std::string, engine::JavaValue> answers_;
  std::atomic<double> time_ = 0;
};

}  // namespace kobumi::harness
