#include "launcher/JavaMachine.h"

#include <array>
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
    "-XX:-UsePerfData",
    // The rendering thread keeps a full-size stack, for the graphics driver's sake.
    "-Xss8m",
    // SIGINT and SIGTERM are left to the engine, which treats them as closing the window.
    "-Xrs",
};

// The machine takes the process's locale from the environment as it starts. With this one it can
// name any UTF-8 path, and numbers keep their decimal point.
class NeutralLocale {
 public:
  NeutralLocale() {
    if (const char* value = std::getenv(kVariable)) previous_ = value;
    ::setenv(kVariable, "C.UTF-8", 1);
  }
  ~NeutralLocale() {
    previous_ ? ::setenv(kVariable, previous_->c_str(), 1) : ::unsetenv(kVariable);
  }
  NeutralLocale(const NeutralLocale&) = delete;
  NeutralLocale& operator=(const NeutralLocale&) = delete;

 private:
  static constexpr const char* kVariable = "LC_ALL";
  std::optional<std::string> previous_;
};

}  // namespace

JavaMachine::JavaMachine(std::vector<Option> options) {
  for (const char* text : kTuning) options.push_back({text});
  std::vector<JavaVMOption> raw;
  for (Option& option : options) raw.push_back({option.text.data(), option.hook});
  JavaVMInitArgs arguments{
      .version = JNI_VERSION_10, .nOptions = static_cast<jint>(raw.size()), .options = raw.data()};
  const NeutralLocale locale;
  if (JNI_CreateJavaVM(&vm_, &env_, &arguments) != JNI_OK) {
    throw std::runtime_error("cannot start the Java virtual machine");
  }
}

}  // namespace kobumi::host
