// Starts the Java virtual machine and runs the app in it, on the calling thread.
#pragma once

#include <string>

#include "launcher/JavaMachine.h"
#include "launcher/Options.h"

namespace engine {
class Files;
}

namespace kobumi::host {

// The machine in which the app's Java part answers as the options say. `home` is the folder of the
// jar and the library. Throws std::runtime_error when it does not start.
JavaMachine startJava(const std::string& home, const Options& options);

// `home` is the folder of the jar and the library. Returns when the app has ended; throws
// std::runtime_error, with a line for the user, when it cannot run.
void runInJava(const std::string& home, const engine::Files& files, const Options& options);

}  // namespace kobumi::host
