// Keeps one of SDL's subsystems initialised.
#pragma once

#include <SDL.h>

namespace engine {

// SDL counts the starts of each subsystem, so the destructor undoes only one that succeeded, and
// copying is barred lest it be undone twice.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flag) : flag_(flag), ready_(SDL_InitSubSystem(flag) == 0) {}
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem() {
    if (ready_) SDL_QuitSubSystem(flag_);
  }

  bool isReady() const { return ready_; }

 private:
  Uint32 flag_;
  bool ready_;
};

}  // namespace engine
