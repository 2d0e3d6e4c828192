#include "launcher/JavaMachine.h"

#include <array>
#include <clocale>
#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace kobumi::host {
namespace {

// A small machine that starts fast: the Java part does next to nothing.
constexpr std::array kTuning{
    "-Xmx16m",
    "-XX:+UseSerialGC",
    "-XX:TieredStopAtLevel=1",
    // No housekeeping on a timer, so that the app uses no CPU in the background.
    "-XX:-UsePerfData",
    "-XX:+UnlockDiagnosticVMOptions",
    "-XX:AsyncDeflationInterval=0",
    "-XX:GuaranteedSafepointInterval=0",
    // The rendering thread keeps a full-size stack, for the graphics driver's sake.
    "-Xss8m",
    // SIGINT and SIGTERM are left to the engine, which treats them as closing the window.
    "-Xrs",
};

// As it starts, the machine sets the process's locale from the environment and picks its encoding
// of paths for good. This has it pick UTF-8, and then gives the app the plain C locale back.
class StartingLocale {
 public:
  StartingLocale() {
    if (const char* value = std::getenv(kVariable)) previous_ = value;
    ::setenv(kVariable, "C.UTF-8", 1);
  }
  ~StartingLocale() {
    std::setlocale(LC_ALL, "C");
    previous_ ? ::setenv(kVariable, previous_->c_str(), 1) : ::unsetenv(kVariable);
  }
  StartingLocale(const StartingLocale&) = delete;
  StartingLocale& operator=(const StartingLocale&) = delete;

 private:
  static constexpr const char* kVariable = "LC_ALL";
  std::optional<std::string> previous_;
};

}  // namespace

JavaMachine::JavaMachine(std::vector<Option> options) {
  for (const char* text : kTuning) options.push_back({text});
  std::vector<JavaVMOption> raw;
  raw.reserve(options.size());
  for (Option& option : options) raw.push_back({option.text.data(), option.hook});
  JavaVMInitArgs arguments{
      .version = JNI_VERSION_10, .nOptions = static_cast<jint>(raw.size()), .options = raw.data()};
  const StartingLocale locale;
  if (JNI_CreateJavaVM(&vm_, &env_, &arguments) != JNI_OK) {
    throw std::runtime_error("cannot start the Java virtual machine");
  }
}

}  // namespace kobumi::host
