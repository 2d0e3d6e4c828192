/*
 * Checks that saved values survive odd characters, kills, damaged files and full disks. A setter
 * saves before it returns, so the tests write with one store and open a second on the same files
 * to see what reached the disk. A save goes to a file with .tmp appended, which then takes the
 * place of the real one. The tests put obstacles at that name or cut the process short, and read
 * the recorder for what was logged.
 */
#include "engine/io/KeyValueStore.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "harness/Recorder.h"
#include "support/SmallDisk.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The order of the members matters: the files need the folder, and the path needs the files.
class SavedValues : public testing::Test {
 protected:
  kobumi::test::TempFolder folder;
  Files files{folder.path(), folder.path()};
  std::string path = concat(files.writablePath(), KeyValueStore::kFileName);
  kobumi::harness::Recorder recorder;
};

TEST_F(SavedValues, ComeBackAsTheyWereSet) {
  // Used as key and as value. The file is XML, where quotes, angle brackets and ampersands have to
  // be escaped, and where a parser turns tabs and line ends in attributes into spaces unless they
  // are written as character references.
  const std::string awkward = " <a b=\"c\">&amp;'é\t\r\n ";
  KeyValueStore before(files);
  before.setString(awkward, awkward);
  before.setString("empty", "");
  before.setString("number", "-12.5");
  before.setBool("on", true);
  before.setBool("off", false);

  const KeyValueStore after(files);
  EXPECT_EQ(after.getString(awkward, ""), awkward);
  EXPECT_EQ(after.getString("empty", "fallback"), "");
  // The fraction is cut off towards zero, not rounded down to -13.
  EXPECT_EQ(after.getInt("number", 0), -12);
  EXPECT_EQ(after.getFloat("number", 0), -12.5f);
  EXPECT_TRUE(after.getBool("on", false));
  EXPECT_FALSE(after.getBool("off", true));
  EXPECT_TRUE(after.getBool("unset", true));
  // A value that is there but is no number gives the fallback, as a missing one does.
  EXPECT_EQ(after.getInt("on", 7), 7);
}

TEST_F(SavedValues, SurviveAKillAtAnyMoment) {
  // Large, so that the writer spends its time in the middle of a file.
  const std::string ballast(200'000, 'x');
  KeyValueStore(files).setString("ballast", ballast);
  for (int round = 0; round < 25; ++round) {
    std::array<int, 2> reports{};
    ASSERT_EQ(::pipe(reports.data()), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    // The child saves and then reports each number without end until it is killed. A number is in
    // the pipe only once its save has returned.
    if (writer == 0) {
      KeyValueStore store(files);
      for (int count = store.getInt("count", 0) + 1;; ++count) {
        store.setString("count", std::to_string(count));
        if (::write(reports[1], &count, sizeof count) < 0) ::_exit(1);
      }
    }
    ::close(reports[1]);
    int confirmed = 0;
    // Blocks until the first save is confirmed, so that the kill falls into the work of a running
    // writer.
    EXPECT_GT(::read(reports[0], &confirmed, sizeof confirmed), 0);
    ::usleep(static_cast<useconds_t>(round) * 97);  // Only moves the moment of the kill.
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    // Takes what is left in the pipe, so that confirmed ends as the last number reported. The loop
    // ends because both write ends are closed, the child's by its death.
    while (::read(reports[0], &confirmed, sizeof confirmed) > 0) {
    }
    ::close(reports[0]);

    const KeyValueStore survivor(files);
    // Not equality: a writer killed after saving 8 and before reporting it leaves 8 in the file
    // and 7 confirmed.
    ASSERT_GE(survivor.getInt("count", 0), confirmed);
    ASSERT_EQ(survivor.getString("ballast", "").size(), ballast.size());
  }
}

TEST_F(SavedValues, ADamagedFileIsKeptAsideAndTheDefaultsAreUsed) {
  KeyValueStore(files).setBool("on", true);
  const std::string sound = *files.read(path);
  // A file cut short, an empty one, one of zero bytes and one that is well-formed but has another
  // root.
  for (const std::string& damaged : {sound.substr(0, sound.size() - 5), std::string(),
                                     std::string(40, '\0'), std::string("<other/>")}) {
    files.write(path, damaged);
    KeyValueStore store(files);
    EXPECT_FALSE(store.getBool("on", false));
    EXPECT_THAT(recorder.takeLog(), ElementsAre(HasSubstr(path)));

    store.setBool("new", true);
    // The copy set aside holds this round's content, so a later damaged file replaces an earlier
    // one.
    EXPECT_EQ(files.read(path + ".damaged"), damaged);
    EXPECT_TRUE(KeyValueStore(files).getBool("new", false));
  }
}

TEST_F(SavedValues, AFullDiskIsLoggedAndLosesNothing) {
  KeyValueStore store(files);
  store.setString("stars", "5");
  // Writing to /dev/full fails as on a full disk. The link is made after the store has opened,
  // since opening removes a leftover .tmp.
  std::filesystem::create_symlink("/dev/full", path + ".tmp");
  store.setString("stars", "6");
  EXPECT_THAT(recorder.takeLog(), ElementsAre(HasSubstr("Cannot save")));
  // The running store keeps the new value in memory, while the file still holds the old one.
  EXPECT_EQ(store.getInt("stars", 0), 6);
  EXPECT_EQ(KeyValueStore(files).getInt("stars", 0), 5);
}

TEST_F(SavedValues, AValueThatTheFullDiskRefusedIsWrittenOnceThereIsRoom) {
  const kobumi::test::SmallDisk disk(folder.path() + "/disk", 1 << 20);
  if (!disk.isMounted()) GTEST_SKIP() << "A small disk cannot be mounted here";
  const Files onDisk(folder.path(), folder.path() + "/disk");
  // Two ways to a new attempt: setting some other value, and a flush that brings no value of its
  // own.
  const std::pair<const char*, std::function<void(KeyValueStore&)>> writes[] = {
      {"the next value", [](KeyValueStore& store) { store.setBool("music", false); }},
      {"a flush", [](KeyValueStore& store) { store.flush(); }},
  };
  for (const auto& [write, writeNow] : writes) {
    SCOPED_TRACE(write);
    KeyValueStore store(onDisk);
    store.setString("stars", "3");
    disk.fill();
    // The disk refuses each, and it is said once.
    store.setString("stars", "5");
    store.setString("stars", "6");
    EXPECT_THAT(recorder.takeLog(), ElementsAre(HasSubstr("No space left on device")));
    EXPECT_EQ(store.getInt("stars", 0), 6);
    EXPECT_EQ(KeyValueStore(onDisk).getInt("stars", 0), 3);

    disk.makeRoom();
    writeNow(store);
    // The refused 6 is written too, although the write was set off by something else.
    EXPECT_EQ(KeyValueStore(onDisk).getInt("stars", 0), 6);
    EXPECT_THAT(recorder.takeLog(), ElementsAre());
  }
}

TEST_F(SavedValues, AWriteThatAKillCutShortIsRemovedAtTheStart) {
  KeyValueStore(files).setString("stars", "3");
  // The temporary stream closes at the end of the statement, so the half entry is on disk before
  // the store opens.
  std::ofstream(path + ".tmp") << "<values><entry key=\"stars\" val";
  const KeyValueStore store(files);
  EXPECT_FALSE(files.exists(path + ".tmp"));
  EXPECT_EQ(store.getInt("stars", 0), 3);
}

}  // namespace
}  // namespace engine
