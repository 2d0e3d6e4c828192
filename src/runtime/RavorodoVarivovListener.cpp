/*
 * Posts the work of each Java report to the rendering thread, where pausing and resuming use the
 * shared Lifecycle functions.
 */
#include "runtime/RavorodoVarivovListener.h"

#include "engine/Outside.h"
#include "engine/Threads.h"
#include "runtime/Lifecycle.h"

namespace kobumi {

void RavorodoVarivovListener::onCopyFileToSDSuccess(const std::string& text) {
  // Captured by value, because the caller's text may be gone when the task runs.
  engine::post([text] { engine::messageBox(text, "Screenshot Captured"); });
}

void RavorodoVarivovListener::onAppPaused() { engine::post(pauseApp); }

void RavorodoVarivovListener::onAppResumed() {
  engine::post([] { resumeApp(/*withMusic=*/true); });
}

}  // namespace kobumi
