// The speaker of a real sound device.
#pragma once

#include <functional>
#include <memory>

#include "engine/audio/Speaker.h"

namespace engine {

// Without a sound device: one log line, and a silent speaker.
std::unique_ptr<Speaker> openSpeaker();

// Holds the sound device's thread still during `wait`, which must not use the speaker. Even with
// everything paused, that thread would wake forty times a second to mix silence.
void restSoundDuring(const std::function<void()>& wait);

}  // namespace engine
