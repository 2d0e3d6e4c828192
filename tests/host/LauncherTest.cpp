#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "harness/App.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace kobumi::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class Launcher : public testing::Test {
 protected:
  // A copy of the launcher stands in a folder with an awkward name, where it can lose its files.
  Launcher() {
    fs::create_directories(home);
    fs::copy(harness::builtPath("kobumi"), home);
  }

  void install(const std::string& name) const {
    fs::create_symlink(harness::builtPath(name), home + name);
  }

  // Starts it with no display, no locale, and its home in the test's folder.
  Process start(const Command& options) const {
    Command command{"env",
                    "-u",
                    "DISPLAY",
                    "-u",
                    "WAYLAND_DISPLAY",
                    "-u",
                    "SDL_VIDEODRIVER",
                    "-u",
                    "XDG_DATA_HOME",
                    "-u",
                    "JAVA_TOOL_OPTIONS",
                    "-u",
                    "XDG_RUNTIME_DIR",
                    "LC_ALL=C",
                    "HOME=" + folder.path(),
                    home + "kobumi"};
    command.insert(command.end(), options.begin(), options.end());
    return Process(command);
  }

  void expectRefusal(const Command& options, const std::string& reason) const {
    Process launcher = start(options);
    EXPECT_THAT(launcher.finish(), testing::AnyOf(1, 2));
    EXPECT_THAT(launcher.output(), testing::MatchesRegex("(D/main: appInit\n)?kobumi: [^\n]*\n"));
    EXPECT_THAT(launcher.output(), HasSubstr(reason));
  }

  TempFolder folder;
  std::string home = folder.path() + "/taman 🐘/";
};

TEST_F(Launcher, HelpNamesEveryOption) {
  Process launcher = start({"--help"});
  EXPECT_EQ(launcher.finish(), 0);
  for (const char* option : {"--data-dir", "--size", "--fullscreen", "--low-end", "--tablet"}) {
    EXPECT_THAT(launcher.output(), HasSubstr(option));
  }
  EXPECT_FALSE(fs::exists(folder.path() + "/.local"));
}

TEST_F(Launcher, RefusesBadOptionsInOneLine) {
  expectRefusal({"--fast"}, "unknown option '--fast'");
  expectRefusal({"--data-dir"}, "--data-dir needs a value");
  expectRefusal({"--data-dir", "--tablet"}, "--data-dir needs a value");
  for (const char* size : {"800", "800x", "0x600", "-800x600", "800x600x1", "800x99999999999"}) {
    expectRefusal({"--size", size}, std::string("not '") + size);
  }
  // Nobody can write below a file or in /proc, not even root.
  expectRefusal({"--data-dir", home + "kobumi/data"}, "cannot write to the data folder");
  expectRefusal({"--data-dir", "/proc"}, "cannot write to the data folder");
}

TEST_F(Launcher, SaysWhatIsMissingInOneLine) {
  expectRefusal({}, "kobumi-host.jar");
  install("kobumi-host.jar");
  expectRefusal({}, "libkobumi.so");
  install("libkobumi.so");
  expectRefusal({}, "display");
}

TEST_F(Launcher, ARebuiltArchiveIsExtractedAgain) {
  const engine::Files files(home + "app-assets", folder.path() + "/.local/share/kobumi");
  const auto treeIsKeptByAStart = [&] {
    files.createFolders(files.writablePath());
    engine::KeyValueStore(files).setBool("assetLoaded", true);
    start({}).finish();
    return engine::KeyValueStore(files).getBool("assetLoaded", false);
  };
  files.createFolders("internal/data");
  files.write("internal/data/ruvo.app", "first");
  EXPECT_FALSE(treeIsKeptByAStart());
  EXPECT_TRUE(treeIsKeptByAStart());
  files.write("internal/data/ruvo.app", "other");
  EXPECT_FALSE(treeIsKeptByAStart());
}

}  // namespace
}  // namespace kobumi::test
