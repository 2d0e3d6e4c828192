// Runs an application in a desktop window. Mouse and fingers are touches, Escape is the back key,
// and minimising is going to the background.
#pragma once

#include <string>

#include "engine/Engine.h"

namespace engine {

class Application;

struct DesktopOptions {
  EngineOptions engine;
  bool fullscreen = false;
};

// Returns when the app ends itself or its window is closed. Throws std::runtime_error, with a
// line for the user, when there can be no window.
void runOnDesktop(Application& application, const DesktopOptions& options);

}  // namespace engine
