/*
 * Plays the splash through first starts, later starts and repairs, and checks when it extracts the
 * assets, what it says on failure and what it leaves on the disk. The saved flag assetLoaded links
 * one start to the next: a start that finds it unset extracts, and damage met while playing clears
 * it, so that a later start repairs the tree. The launches of a test share one data folder, so
 * each step builds on what the one before left there. Refusals come from a SmallDisk or from a
 * hook in RuvoArchive, and are put in place between the launch and the extraction.
 */
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <numeric>
#include <utility>

#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "runtime/RuvoArchive.h"
#include "runtime/RuvoUserData.h"
#include "support/AppTest.h"
#include "support/SmallDisk.h"

namespace kobumi::harness {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr std::string_view kNoSpace =
    "The app could not be prepared.\nPlease check the free space and start it again.";
// Said both for a read-only disk and for a single file that is refused with EACCES.
constexpr std::string_view kUnwritable =
    "The app could not be prepared: its folder cannot be written.\n"
    "Please check the storage and start it again.";

// Has the extraction refuse to write the file whose path ends so, as a disk would. It is set on a
// started app, before the splash extracts.
std::function<void()> refusedAt(const std::string& ending, int why) {
  // Both lambdas hold copies, as they run long after the arguments of refusedAt() are gone. The
  // hook answers with an errno value, or with 0 to let the file be written.
  return [ending, why] {
    RuvoArchive::refusal = [ending, why](const std::string& path) {
      return path.ends_with(ending) ? why : 0;
    };
  };
}

// A tmpfs hands out whole pages, so a file of 1 byte takes 4096 and one of 4097 takes 8192; an
// empty one takes none.
std::uintmax_t inPages(std::uintmax_t bytes) { return (bytes + 4095) / 4096 * 4096; }

std::uintmax_t spaceOfTheArchive() {
  return inPages(fs::file_size(builtPath("app-assets/internal/data/ruvo.app")));
}

// Those of the tree, each in whole pages.
std::vector<std::uintmax_t> spaceOfEachFile() {
  std::vector<std::uintmax_t> spaces;
  for (const auto& file : fs::recursive_directory_iterator(builtTree())) {
    if (file.is_regular_file()) spaces.push_back(inPages(file.file_size()));
  }
  return spaces;
}

// What a first start has on disk at its fullest: the restored archive and the tree.
std::uintmax_t spaceOfAFirstStart() {
  // Kept in a variable because begin() and end() must belong to the same vector. The sum has the
  // type of its starting value, so it does not shrink to an int.
  const std::vector<std::uintmax_t> files = spaceOfEachFile();
  return std::accumulate(files.begin(), files.end(), spaceOfTheArchive());
}

// ... and a repair, which has a file's old copy beside the new one until the new one is whole.
std::uintmax_t spaceOfARepair() {
  // The worst moment is the repair of the largest file. The built tree must hold at least one
  // file, as the maximum of an empty range is undefined.
  return spaceOfAFirstStart() + std::ranges::max(spaceOfEachFile());
}

std::vector<std::string> filesBelow(const std::string& folder) {
  std::vector<std::string> found;
  // A missing folder counts as empty; the iterator would throw on it.
  if (!fs::exists(folder)) return found;
  for (const auto& file : fs::recursive_directory_iterator(folder)) {
    if (!file.is_directory()) found.push_back(file.path());
  }
  return found;
}

class SplashTest : public AppTest {
 protected:
  // Starts the app and plays the splash; true if it had to prepare the assets.
  bool startExtracts() {
    // The label is looked at again and again while the splash runs, and one sighting of the text
    // is enough: it is gone by the time the next screen shows. A splash that stays for good, as
    // after a failed extraction, fails the expectation.
    launch();
    bool prepared = false;
    EXPECT_TRUE(app->until([&] {
      if (App::screen() != "SceneSplash") return true;
      const std::vector<std::string> texts = readLabels();
      prepared |= !texts.empty() && texts[0].starts_with("Preparing for first use (");
      return false;
    }));
    return prepared;
  }

  // A value that was never saved reads as false, just like one that was cleared.
  static bool assetLoaded() { return engine::store().getBool("assetLoaded", false); }

  // The splash says so in its only label.
  static bool saysItFailed() {
    const std::vector<std::string> texts = readLabels();
    return !texts.empty() && texts[0].starts_with("The app could not");
  }
};

TEST_F(SplashTest, OnlyTheFirstStartExtracts) {
  EXPECT_TRUE(startExtracts());
  EXPECT_TRUE(assetLoaded());
  // The restored archive is needed only while the tree is unpacked from it, and must not stay
  // behind.
  EXPECT_FALSE(std::filesystem::exists(options.dataDir + "/dat.zip"));

  EXPECT_FALSE(startExtracts());
  EXPECT_EQ(App::screen(), "SceneLoading");
  // With nothing to extract, the splash has to give way between 5.46 and 6.9 seconds after the
  // start.
  EXPECT_GT(app->time(), 4.4 + 1.06);
  EXPECT_LT(app->time(), 5.8 + 1.1);
  const Event jingle = events(Event::Kind::Effect).front();
  EXPECT_EQ(jingle.subject, "splash/sfx/ruvokarya.ogg");
  EXPECT_NEAR(jingle.time, 0.5, 0.01);
}

TEST_F(SplashTest, AFailedExtractionSaysSoAndIsTriedAgainAtTheNextStart) {
  // The test works on a copy, so that the built assets which other tests use stay whole.
  const std::string goodAssets = std::exchange(options.assets, folder.path() + "/assets");
  std::filesystem::copy(goodAssets, options.assets, std::filesystem::copy_options::recursive);
  launch();
  engine::files().write("internal/data/log_xs.bdc", "not the password");

  ASSERT_TRUE(app->until(saysItFailed));
  EXPECT_THAT(readLabels()[0], HasSubstr("damaged"));
  // Without assets the app must not go on by itself, however long the message stands.
  app->wait(10);
  EXPECT_EQ(App::screen(), "SceneSplash");
  EXPECT_FALSE(assetLoaded());
  EXPECT_THAT(logs(), Contains(StartsWith("Cannot extract")));
  // What the file held must not get into the log, even when it is wrong.
  EXPECT_THAT(logs(), Not(Contains(HasSubstr("not the password"))));

  // Options are read at a launch, so this takes effect with the start below.
  options.assets = goodAssets;
  EXPECT_TRUE(startExtracts());
}

TEST_F(SplashTest, ADiskThatRefusesAFirstStartIsSaidAndAStartThatItLetsWriteSucceeds) {
  const std::uintmax_t needed = spaceOfAFirstStart();
  // Room for the saved values, and far too little for a second archive.
  const test::SmallDisk disk(options.dataDir, needed + (1 << 20));
  if (!disk.isMounted()) GTEST_SKIP() << "A small disk cannot be mounted here";
  const auto fullAt = [&](double share) {
    // The number of bytes is worked out when the row is made, but the disk is filled only when the
    // row is played. If 100 MiB are needed, a share of 0.3 leaves 30 MiB and a share of 0 leaves
    // nothing.
    return [&disk, bytes = static_cast<std::uintmax_t>(static_cast<double>(needed) * share)] {
      disk.fill(bytes);
    };
  };
  const std::function<void()> makeRoom = [&] { disk.makeRoom(); };
  const struct {
    std::string_view disk;
    std::function<void()> refuse;
    std::function<void()> allow;
    std::string_view said;
  } kDisks[] = {
      {"full from the start", fullAt(0), makeRoom, kNoSpace},
      {"full while the archive is restored", fullAt(0.3), makeRoom, kNoSpace},
      {"full halfway through the tree", fullAt(0.8), makeRoom, kNoSpace},
      {"read-only", [&] { disk.setReadOnly(true); }, [&] { disk.setReadOnly(false); }, kUnwritable},
      {"refusing a file of the tree", refusedAt("hd_res/tpack/KobumiTamanSatwa-3.png", EACCES),
       [] {}, kUnwritable},
  };
  for (const auto& row : kDisks) {
    SCOPED_TRACE(row.disk);
    launch();
    // Only now, so that the app itself still starts on a disk that it can write to.
    row.refuse();
    ASSERT_TRUE(app->until(saysItFailed));
    EXPECT_EQ(readLabels()[0], row.said);
    // This rules out the finished archive and its half-written "dat.zip.tmp" alike.
    EXPECT_THAT(filesBelow(options.dataDir), Each(Not(HasSubstr("dat.zip"))));
    // The files unpacked before the refusal must be gone too; a folder that was never made passes
    // as well.
    EXPECT_THAT(filesBelow(options.dataDir + "/Resources"), IsEmpty());

    row.allow();
    EXPECT_TRUE(startExtracts());
    EXPECT_TRUE(assetLoaded());
    // The app has to be gone before its files are. Without the tree and the saved values, the next
    // row is a first start again.
    quit();
    fs::remove_all(options.dataDir + "/Resources");
    fs::remove(options.dataDir + "/values.xml");
  }
}

TEST_F(SplashTest, TheArchiveThatAKilledRepairLeftTakesNoRoomFromTheNext) {
  // Room for the saved values, and far too little for a second archive.
  const test::SmallDisk disk(options.dataDir, spaceOfARepair() + (1 << 20));
  if (!disk.isMounted()) GTEST_SKIP() << "A small disk cannot be mounted here";
  startExtracts();
  // Killed after restoring the archive, while restoring it, and while writing a file of the tree
  // that comes after the one at which a repair without room would stop.
  for (const std::string leftover :
       {"/dat.zip", "/dat.zip.tmp", "/Resources/hd_res/tpack/KobumiTamanSatwa-7.png.tmp"}) {
    SCOPED_TRACE(leftover);
    // Clearing the flag is what makes the next start repair a tree that is in fact whole.
    engine::store().setBool("assetLoaded", false);
    // The copy throws if the file is there already, so each round also relies on the one before
    // having cleaned up. With the leftover kept, the disk would have to hold the archive twice,
    // and it has only 1 MiB to spare.
    fs::copy_file(builtPath("app-assets/internal/data/ruvo.app"), options.dataDir + leftover);
    EXPECT_TRUE(startExtracts());
    EXPECT_TRUE(assetLoaded());
    EXPECT_THAT(filesBelow(options.dataDir),
                Each(AllOf(Not(HasSubstr("dat.zip")), Not(EndsWith(".tmp")))));
    EXPECT_THAT(filesUnlikeTheBuiltTree(options.dataDir + "/Resources/"), IsEmpty());
  }
}

TEST_F(SplashTest, ARepairThatTheDiskRefusesPlaysOnTheEarlierTreeAndIsMadeOnceItCanBe) {
  const test::SmallDisk disk(options.dataDir, 100 << 20);
  if (!disk.isMounted()) GTEST_SKIP() << "A small disk cannot be mounted here";
  // The shortened picture is logged as a missing asset, which would otherwise fail the test as
  // soon as the events are dropped.
  expectsMissingAssets = true;
  const std::string tree = options.dataDir + "/Resources/";
  const std::string cut = "hd_res/tpack/KobumiTamanSatwa-1.png";
  const auto timesLogged = [this](const std::string& line) {
    return std::ranges::count(logs(), line);
  };
  const std::function<void()> makeRoom = [&] { disk.makeRoom(); };
  // The beginning of the log line tells the step that failed: writing dat.zip itself, or writing
  // one of its entries to the tree.
  const std::string restoring = "Cannot extract the assets: cannot write " + options.dataDir;
  const std::string unpacking = "Cannot extract " + options.dataDir + "/dat.zip: entry ";
  const struct {
    std::string_view disk;
    std::function<void()> refuse;
    std::function<void()> allow;
    std::string failure;
    std::string_view reason;
  } kDisks[] = {
      {"without room for the archive", [&] { disk.fill(std::uintmax_t{5} << 20); }, makeRoom,
       restoring, "the disk is full"},
      // So the repair runs out of room halfway.
      {"with room for the archive but not for the tree beside it",
       [&] { disk.fill(spaceOfTheArchive() + (256 << 10)); }, makeRoom, unpacking,
       "the disk is full"},
      {"read-only", [&] { disk.setReadOnly(true); }, [&] { disk.setReadOnly(false); }, restoring,
       "the folder cannot be written (Read-only file system)"},
      {"refusing the archive", refusedAt("dat.zip", EACCES), [] {}, restoring,
       "the folder cannot be written (Permission denied)"},
      {"failing at the file to repair", refusedAt(cut, EIO), [] {}, unpacking,
       "the folder cannot be written (Input/output error)"},
  };
  startExtracts();
  // The menu shows this number, so a label "3" proves that the saved values outlived the repair,
  // refused or not.
  RuvoUserData::SaveIntData("jumlahBintang", 3);
  for (const auto& row : kDisks) {
    SCOPED_TRACE(row.disk);
    // Needed in each round, because the one before ended with the picture repaired.
    fs::resize_file(tree + cut, fs::file_size(tree + cut) / 2);
    launch();
    ASSERT_TRUE(app->until("SceneMenu", 20));
    // The damage is noticed only when the picture is read for drawing. That clears the flag, and
    // the next start attempts the repair.
    app->capture();
    ASSERT_FALSE(assetLoaded());

    launch();
    row.refuse();
    ASSERT_TRUE(app->until("SceneMenu", 60)) << testing::PrintToString(readLabels());
    // Still marked before the picture is met again.
    EXPECT_FALSE(assetLoaded());
    app->capture();
    EXPECT_THAT(readLabels(), ElementsAre("3"));
    EXPECT_THAT(logs(), Contains(AllOf(StartsWith(row.failure), EndsWith(row.reason))));
    EXPECT_EQ(timesLogged("Cannot read the picture " + tree + cut), 1);
    // The refused repair may leave the damaged picture as it was, but must not harm or lose
    // another file.
    EXPECT_THAT(filesUnlikeTheBuiltTree(tree), ElementsAre(cut));
    EXPECT_THAT(filesBelow(options.dataDir), Each(Not(HasSubstr("dat.zip"))));

    row.allow();
    // This launches anew, so the log lines counted below are those of the repaired start alone.
    EXPECT_TRUE(startExtracts());
    ASSERT_TRUE(app->until("SceneMenu", 20));
    app->capture();
    EXPECT_TRUE(assetLoaded());
    EXPECT_EQ(timesLogged("Cannot read the picture " + tree + cut), 0);
    EXPECT_THAT(filesUnlikeTheBuiltTree(tree), IsEmpty());
    EXPECT_THAT(readLabels(), ElementsAre("3"));
  }
}

TEST_F(SplashTest, APackWhosePictureCannotBeDecodedIsExtractedAgain) {
  expectsMissingAssets = true;
  startExtracts();
  const std::string picture = options.dataDir + "/Resources/hd_res/tpack/KobumiTamanSatwa-1.png";
  fs::resize_file(picture, fs::file_size(picture) / 2);
  launch();
  ASSERT_TRUE(app->until("SceneMenu", 20));
  // Reaching the menu is not enough: drawing it is what has the picture decoded and the flag
  // cleared.
  app->capture();
  EXPECT_FALSE(assetLoaded());
  EXPECT_THAT(logs(), Contains("Cannot read the picture " + picture));

  EXPECT_TRUE(startExtracts());
  ASSERT_TRUE(app->until("SceneMenu", 20));
  app->capture();
  EXPECT_TRUE(assetLoaded());
  EXPECT_THAT(logs(), Not(Contains(HasSubstr("Cannot read the picture"))));
}

TEST_F(SplashTest, ALostOrDamagedTreeIsRepairedByTheStartAfterNext) {
  expectsMissingAssets = true;
  startExtracts();
  const std::string tree = options.dataDir + "/Resources";
  const std::function<void()> mishaps[] = {
      [&] { std::filesystem::remove_all(tree); },
      [&] { std::filesystem::resize_file(tree + "/hd_res/tpack/KobumiTamanSatwa-3.plist", 99); },
  };
  for (const auto& mishap : mishaps) {
    mishap();
    // The flag is still set, so this start skips the extraction, but it finds the damage and
    // clears the flag before the splash is over. Unlike a broken picture, this needs no visit to
    // the menu.
    EXPECT_FALSE(startExtracts());
    EXPECT_FALSE(assetLoaded());
    EXPECT_TRUE(startExtracts());
    EXPECT_TRUE(assetLoaded());
  }
}

}  // namespace
}  // namespace kobumi::harness
