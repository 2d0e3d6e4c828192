/*
 * Runs the built launcher as a process and judges it by its exit code, its output and the files it
 * leaves; further tests parse options and ask the Java part for its answers without that process.
 * The fixture gives each test a temporary folder that serves as home, with the launcher alone in a
 * folder inside it. A test installs the files that it wants found, so that a start ends at a known
 * refusal.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "harness/App.h"
#include "launcher/JavaHost.h"
#include "launcher/Options.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace kobumi::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Field;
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

  // Starts it with no display, no locale, and its home in the test's folder, in `workingFolder`
  // with the variables of `environment` ("NAME=value") set.
  Process start(const Command& options, const Command& environment = {},
                const std::string& workingFolder = ".") const {
    // env first drops what the tester's own session may set, then applies the assignments, so a
    // case can still set XDG_DATA_HOME. With JAVA_TOOL_OPTIONS set, Java would print a line of its
    // own.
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
                    "HOME=" + folder.path()};
    command.insert(command.end(), environment.begin(), environment.end());
    command.push_back(home + "kobumi");
    command.insert(command.end(), options.begin(), options.end());
    return Process(command, workingFolder);
  }

  void expectRefusal(const Command& options, const std::string& reason) const {
    Process launcher = start(options);
    EXPECT_THAT(launcher.finish(), testing::AnyOf(1, 2));
    // The pattern must match the whole output, so a second line of complaint or a stack trace
    // fails; only the app's own log line may come before.
    EXPECT_THAT(launcher.output(), testing::MatchesRegex("(D/main: appInit\n)?kobumi: [^\n]*\n"));
    EXPECT_THAT(launcher.output(), HasSubstr(reason));
  }

  TempFolder folder;
  // Initialised from `folder`, so it must stay declared after it. The slash at the end lets file
  // names be appended as they are.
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
  // An option that follows is not taken for the value.
  expectRefusal({"--data-dir", "--tablet"}, "--data-dir needs a value");
  // Each side must be from 100 to 8192: 99 and 8193 lie just outside, and the last is too large
  // for 32 bits.
  for (const char* size :
       {"800", "800x", "0x600", "99x600", "800x8193", "-800x600", "800x600x1", "800x99999999999"}) {
    expectRefusal({"--size", size}, std::string("not '") + size);
  }
  // Nobody can write below a file or in /proc, not even root.
  expectRefusal({"--data-dir", home + "kobumi/data"}, "cannot write to the data folder");
  expectRefusal({"--data-dir", "/proc"}, "cannot write to the data folder");
}

TEST_F(Launcher, SaysWhatIsMissingInOneLine) {
  // Each file put in place moves the refusal on to the next thing missing, so this holds the order
  // of the checks too. The display is missing because start() drops its variables.
  expectRefusal({}, "kobumi-host.jar");
  install("kobumi-host.jar");
  expectRefusal({}, "libkobumi.so");
  install("libkobumi.so");
  expectRefusal({}, "display");
}

TEST_F(Launcher, ARebuiltArchiveIsExtractedAgain) {
  const engine::Files files(home + "app-assets", folder.path() + "/.local/share/kobumi");
  // Sets the flag, runs the launcher and tells whether the flag survived: a launcher that finds
  // the archive changed clears it. The start is still refused for want of the jar, but only after
  // this step.
  const auto treeIsKeptByAStart = [&] {
    files.createFolders(files.writablePath());
    engine::KeyValueStore(files).setBool("assetLoaded", true);
    start({}).finish();
    return engine::KeyValueStore(files).getBool("assetLoaded", false);
  };
  files.createFolders("internal/data");
  files.write("internal/data/ruvo.app", "first");
  // False at first, as no earlier start has noted the archive.
  EXPECT_FALSE(treeIsKeptByAStart());
  EXPECT_TRUE(treeIsKeptByAStart());
  // As long as the text before, 5 bytes, so a comparison of sizes alone would miss the change.
  files.write("internal/data/ruvo.app", "other");
  EXPECT_FALSE(treeIsKeptByAStart());
}

// XDG_DATA_HOME counts only as an absolute path: a start from another folder finds the stars where
// they were.
TEST_F(Launcher, KeepsItsDataInTheFolderThatTheXdgRuleNames) {
  struct Case {
    const char* name;
    Command environment;
    std::string dataFolder;
  };
  const std::string usual = folder.path() + "/.local/share/kobumi";
  const std::string absolute = folder.path() + "/data";
  const std::vector<Case> cases{
      {"unset", {}, usual},
      {"absolute", {"XDG_DATA_HOME=" + absolute}, absolute + "/kobumi"},
      {"relative", {"XDG_DATA_HOME=data"}, usual},
      {"empty", {"XDG_DATA_HOME="}, usual},
  };
  const std::string elsewhere = folder.path() + "/elsewhere";
  for (const Case& start : cases) {
    SCOPED_TRACE(start.name);
    // Without this, the stamp of the first case would satisfy the later ones that expect the same
    // folder.
    for (const std::string& made : {usual, absolute, elsewhere}) fs::remove_all(made);
    fs::create_directories(elsewhere);
    // This copy has no jar, but it readies the data folder before it starts Java.
    this->start({}, start.environment, elsewhere).finish();
    EXPECT_TRUE(fs::exists(start.dataFolder + "/archive.stamp"));
    // A relative XDG_DATA_HOME that was heeded would have made "data" here.
    EXPECT_TRUE(fs::is_empty(elsewhere));
  }
}

// Parses a command line and leaves out the data folder, which the test above holds.
host::Options optionsOf(Command arguments) {
  // Added before the pointers are taken, as growth may move the strings that they point into.
  arguments.insert(arguments.end(), {"--data-dir", "/data"});
  std::vector<char*> raw;
  for (std::string& argument : arguments) raw.push_back(argument.data());
  return host::parseOptions(raw);
}

TEST(LauncherOptions, EachTakesItsOwnPartOfTheWindow) {
  using host::Options;
  // Checks the fields that a case leaves alone too, so that an option that spills into another's
  // field fails.
  const auto window = [](int width, int height, bool fullscreen) {
    return AllOf(Field("width", &Options::width, width), Field("height", &Options::height, height),
                 Field("fullscreen", &Options::fullscreen, fullscreen),
                 Field("lowEnd", &Options::lowEnd, false), Field("tablet", &Options::tablet, false),
                 Field("dataFolder", &Options::dataFolder, "/data"));
  };
  EXPECT_THAT(optionsOf({}), window(1024, 768, false));
  EXPECT_THAT(optionsOf({"--size", "100x8192"}), window(100, 8192, false));
  EXPECT_THAT(optionsOf({"--size", "8192x100", "--fullscreen"}), window(8192, 100, true));
  EXPECT_THAT(optionsOf({"--fullscreen", "--size", "640x480"}), window(640, 480, true));
}

// What the app's Java part answers when it runs with the launcher's options.
std::string javaAnswers(const Command& arguments) {
  const host::JavaMachine machine = host::startJava(
      fs::path(harness::builtPath("kobumi-host.jar")).parent_path(), optionsOf(arguments));
  JNIEnv& env = machine.env();
  jclass device = env.FindClass("com/ruvokarya/wrapper/RavorodoVarivov");
  if (device == nullptr) return "no Java part";
  const jint capability = env.CallStaticIntMethod(
      device, env.GetStaticMethodID(device, "getDeviceCapabilityCode", "()I"));
  const jboolean tablet =
      env.CallStaticBooleanMethod(device, env.GetStaticMethodID(device, "isTablet", "()Z"));
  return engine::concat("capability ", capability, ", tablet ", tablet ? "yes" : "no");
}

// A process gets one Java virtual machine, so each case has a process of its own.
TEST(LauncherOptions, EachDeviceFlagReachesTheJavaPartAsItselfAndOnlyThat) {
  // Runs the test program anew for each death test, so that no child inherits a machine or threads
  // from this process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::vector<std::pair<Command, std::string>> cases{
      {{}, "capability 0, tablet no"},
      {{"--low-end"}, "capability 1, tablet no"},
      {{"--tablet"}, "capability 0, tablet yes"},
      {{"--tablet", "--low-end"}, "capability 1, tablet yes"},
  };
  for (const auto& [arguments, answers] : cases) {
    // The child answers on stderr, which must hold the answer and nothing else. _Exit ends it
    // without destructors or exit handlers, which could add output or change the code.
    EXPECT_EXIT(
        {
          std::fputs(javaAnswers(arguments).c_str(), stderr);
          std::_Exit(0);
        },
        testing::ExitedWithCode(0), "^" + answers + "$")
        << testing::PrintToString(arguments);
  }
}

}  // namespace
}  // namespace kobumi::test
