// Plays build/kobumi in a real window, with real input. The log tells which screen has opened.
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "engine/Log.h"
#include "harness/App.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace kobumi::test {
namespace {

using engine::concat;
using namespace std::chrono_literals;

class Desktop : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.waitFor("\n")) << server_.output();
    display_ = concat("DISPLAY=:", std::stoi(server_.output()));
  }

  void TearDown() override {
    if (HasFailure() && app) std::fputs(app->output().c_str(), stdout);
    app.reset();
    // Asked kindly, the server removes its socket.
    server_.signal(SIGTERM);
    server_.finish();
  }

  void launch(const Command& options) {
    Command command{"env",
                    display_,
                    "SDL_VIDEODRIVER=x11",
                    "SDL_AUDIODRIVER=dummy",
                    "JAVA_TOOL_OPTIONS=-Xcheck:jni",
                    harness::builtPath("kobumi"),
                    "--data-dir",
                    data};
    command.insert(command.end(), options.begin(), options.end());
    app.emplace(command);
  }

  bool opens(std::string_view screen, std::chrono::milliseconds patience = Process::kPatience) {
    return app->waitFor(concat("Screen: ", screen, "\n"), patience);
  }

  // `input` is xdotool's commands for the app's window.
  void send(const Command& input) const {
    Command command{"env", display_, "xdotool", "search", "--sync", "--name", "Kobumi Taman Satwa"};
    command.insert(command.end(), input.begin(), input.end());
    outputOf(command);
  }

  // A screen takes no input while it opens, so this tries again as a child would.
  bool leadsTo(std::string_view screen, const Command& input) {
    for (auto waited = 0s; waited < Process::kPatience && !app->hasEnded(); waited += 1s) {
      send(input);
      if (opens(screen, 1s)) return true;
    }
    return false;
  }

  // In the window's pixels, from its top left corner.
  static Command click(int x, int y) {
    return {"mousemove", "--window", "%1", concat(x), concat(y), "click", "--window", "0", "1"};
  }
  static Command escape() { return {"windowfocus", "%1", "key", "--window", "0", "Escape"}; }

  void expectCleanExit() {
    EXPECT_EQ(app->finish(), 0);
    for (const char* complaint : {"WARNING", "Failed", "Cannot", "HILANG", "SALAH", "exception"}) {
      EXPECT_THAT(app->output(), testing::Not(testing::HasSubstr(complaint)));
    }
  }

  TempFolder folder;
  std::string data = folder.path() + "/Déwi";
  std::optional<Process> app;

 private:
  Process server_{
      {"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null"}};
  std::string display_;
};

TEST_F(Desktop, ASignalEndsTheAppCleanly) {
  for (const int signal : {SIGINT, SIGTERM}) {
    launch({"--size", "320x240"});
    ASSERT_TRUE(opens("SceneSplash"));
    app->signal(signal);
    expectCleanExit();
  }
}

}  // namespace
}  // namespace kobumi::test
