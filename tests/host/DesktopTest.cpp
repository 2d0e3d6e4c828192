// Plays build/kobumi in a real window, with real input. The log tells which screen has opened.
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "BuildSettings.h"
#include "engine/Log.h"
#include "harness/App.h"
#include "support/Process.h"
#include "support/TempFolder.h"
#include "support/XServer.h"

namespace kobumi::test {
namespace {

namespace fs = std::filesystem;
using engine::concat;
using namespace std::chrono_literals;

constexpr std::string_view kScreenLine = "Screen: ";

// In the window's pixels, from its top left corner. Window 0 makes xdotool use the real pointer and
// keyboard in place of sending events.
Command click(int x, int y) {
  return {"mousemove", "--window", "%1", concat(x), concat(y), "click", "--window", "0", "1"};
}
const Command kEscape{"windowfocus", "%1", "key", "--window", "0", "Escape"};

// The time that all of a process's threads have spent on a processor, in seconds.
double cpuSeconds(pid_t process) {
  std::ifstream stat(concat("/proc/", process, "/stat"));
  std::string line;
  std::getline(stat, line);
  // The fields after the program's name, which may hold spaces, begin with the state.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  constexpr int kBeforeUserTime = 11;
  std::string skipped;
  for (int field = 0; field < kBeforeUserTime; ++field) fields >> skipped;
  long user = 0;
  long system = 0;
  fields >> user >> system;
  return static_cast<double>(user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

class Desktop : public testing::Test {
 protected:
  void SetUp() override {
    // In place of a browser.
    std::ofstream(folder.path() + "/xdg-open") << "#!/bin/sh\necho \"Opened $1\"\n";
    fs::permissions(folder.path() + "/xdg-open", fs::perms::owner_all);
  }

  void TearDown() override {
    if (HasFailure() && app) std::fputs(app->output().c_str(), stdout);
    app.reset();
  }

  void launch(const Command& options) {
    Command command{"env",
                    display_,
                    "PATH=" + folder.path(),
                    "SDL_VIDEODRIVER=x11",
                    "SDL_AUDIODRIVER=dummy",
                    "JAVA_TOOL_OPTIONS=-Xcheck:jni",
                    harness::builtPath("kobumi"),
                    "--data-dir",
                    data};
    command.insert(command.end(), options.begin(), options.end());
    app.emplace(command);
  }

  static std::string opening(std::string_view screen) { return concat(kScreenLine, screen, "\n"); }

  // `input` is xdotool's commands for the app's window. Gives what xdotool printed.
  std::string send(const Command& input) const {
    Command command{"env", display_, "xdotool", "search", "--name", "Kobumi Taman Satwa"};
    command.insert(command.end(), input.begin(), input.end());
    Process xdotool(command);
    xdotool.finish();
    return xdotool.output();
  }

  // Plays until the log shows `goal`: each screen gets its move, or else the back key. A screen
  // takes no input while it opens, so a move is made again; if a busy machine delivers that one to
  // the next screen, it only makes for a detour.
  bool playUntil(const std::string& goal, const std::map<std::string, Command>& moves) {
    for (auto played = 0s; played < Process::kPatience && !app->hasEnded(); played += 1s) {
      const auto move = moves.find(currentScreen());
      send(move != moves.end() ? move->second : kEscape);
      if (app->waitFor(goal, 1s)) return true;
    }
    return false;
  }

  void expectCleanExit() {
    EXPECT_EQ(app->finish(), 0);
    for (const char* complaint : {"WARNING", "Failed to", "HILANG", "SALAH", "exception"}) {
      EXPECT_THAT(app->output(), testing::Not(testing::HasSubstr(complaint)));
    }
  }

  TempFolder folder;
  std::string data = folder.path() + "/Déwi";
  std::optional<Process> app;

 private:
  std::string currentScreen() const {
    const std::string& log = app->output();
    const std::size_t name = log.rfind(kScreenLine) + kScreenLine.size();
    return log.substr(name, log.find('\n', name) - name);
  }

  XServer server_{"1024x768"};
  std::string display_ = "DISPLAY=" + server_.display();
};

TEST_F(Desktop, ASignalEndsTheAppCleanly) {
  for (const int signal : {SIGINT, SIGTERM}) {
    launch({"--size", "320x240"});
    ASSERT_TRUE(app->waitFor(opening("SceneSplash")));
    // The second time from the background, where the loop sleeps.
    if (signal == SIGTERM) send({"windowunmap", "--sync"});
    app->signal(signal);
    expectCleanExit();
  }
}

TEST_F(Desktop, AFullScreenWindowCoversTheScreenWhateverItsSize) {
  launch({"--size", "320x240", "--fullscreen"});
  ASSERT_TRUE(app->waitFor(opening("SceneSplash")));
  EXPECT_THAT(send({"getwindowgeometry"}), testing::HasSubstr("Geometry: 1024x768"));
  app->signal(SIGTERM);
  expectCleanExit();
}

TEST_F(Desktop, AHiddenWindowRestsUntilItIsShownAgain) {
  launch({"--size", "320x240"});
  ASSERT_TRUE(app->waitFor(opening("SceneMenu")));
  // The share of one processor that the app takes over a span.
  const auto load = [this](std::chrono::milliseconds span) {
    const double before = cpuSeconds(app->id());
    std::this_thread::sleep_for(span);
    return (cpuSeconds(app->id()) - before) / std::chrono::duration<double>(span).count();
  };

  send({"windowunmap", "--sync"});
  load(500ms);
  EXPECT_LT(load(3s), 0.01);
  send({"windowmap", "--sync"});
  EXPECT_GT(load(1s), 0.01);
  app->signal(SIGTERM);
  expectCleanExit();
}

TEST_F(Desktop, AMessageBoxDoesNotHoldTheAppUp) {
  launch({"--size", "512x384", "--low-end"});
  ASSERT_TRUE(app->waitFor(opening("SceneMenu")));
  // There is no store server, so the page reports a failed connection.
  const Command store = click(477, 93);
  ASSERT_TRUE(playUntil(opening("SceneTokoRuvo"), {{"SceneMenu", store}}));
  ASSERT_TRUE(app->waitFor("Message: "));
  app->signal(SIGTERM);
  expectCleanExit();
}

TEST_F(Desktop, AChildPlaysFromTheFirstStartToGoodbye) {
  launch({"--size", "512x384", "--low-end"});
  ASSERT_TRUE(app->waitFor(opening("SceneMenu")));
  EXPECT_TRUE(fs::is_directory(data + "/Resources"));

  const Command play = click(256, 266);
  const Command landWorld = click(95, 230);
  ASSERT_TRUE(
      playUntil(opening("SceneHewanDarat"), {{"SceneMenu", play}, {"ScenePilihHewan", landWorld}}));

  const Command review = click(256, 288);
  ASSERT_TRUE(playUntil(concat("Opened ", settings::kRatingUrl), {{"SceneExit", review}}));

  // A wider window gets bars of 144 pixels at its sides, and the button moves with the picture.
  send({"windowsize", "--sync", "%1", "800", "384"});
  const Command exit = click(144 + 60, 26);
  ASSERT_TRUE(playUntil(opening("SceneBye"), {{"SceneExit", exit}}));
  expectCleanExit();
}

}  // namespace
}  // namespace kobumi::test
