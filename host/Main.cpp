// The desktop launcher. It finds the jar, the library and the packaged assets beside itself.
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "launcher/DataFolder.h"
#include "launcher/JavaHost.h"
#include "launcher/Options.h"

namespace kobumi::host {
namespace {

// Differs from EXIT_FAILURE, so that a script can tell a mistyped command line from a launch that
// failed.
constexpr int kUsageError = 2;

void launch(const Options& options) {
  // The link names the running program itself, so the files beside it are found whatever the
  // working folder is or however the program was started.
  const std::string home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const engine::Files files(home + "/app-assets", options.dataFolder);
  // Has to come before Java starts, as the app must not find the flag of an older archive still
  // set.
  prepareDataFolder(files);
  runInJava(home, files, options);
}

int run(std::span<char* const> arguments) {
  try {
    const Options options = parseOptions(arguments);
    if (options.help) {
      std::cout << kUsage;
    } else {
      launch(options);
    }
    return EXIT_SUCCESS;
  } catch (const std::invalid_argument& error) {
    // std::invalid_argument is itself a std::exception, so this handler has to stand first.
    engine::log("kobumi: ", error.what(), " (try --help)");
    return kUsageError;
  } catch (const std::exception& error) {
    engine::log("kobumi: ", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace kobumi::host

int main(int argc, char** argv) { return kobumi::host::run({argv + 1, argv + argc}); }
