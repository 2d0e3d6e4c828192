// The speaker of a real sound device.
#pragma once

#include <memory>

#include "engine/audio/Speaker.h"

namespace engine {

// Without a sound device: one log line, and a silent speaker.
std::unique_ptr<Speaker> openSpeaker();

}  // namespace engine
