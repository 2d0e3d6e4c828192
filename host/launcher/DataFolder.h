// Gets the app's writable folder ready, as a phone does when it installs or updates an app.
#pragma once

namespace engine {
class Files;
}

namespace kobumi::host {

// Creates the folder, and has the app extract its assets again when the packaged archive is not the
// one of the last start. Throws std::runtime_error when nothing can be written there.
void prepareDataFolder(const engine::Files& files);

}  // namespace kobumi::host
