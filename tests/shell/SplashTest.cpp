#include <algorithm>
#include <filesystem>
#include <numeric>
#include <utility>

#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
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
  const std::vector<std::uintmax_t> files = spaceOfEachFile();
  return std::accumulate(files.begin(), files.end(), spaceOfTheArchive());
}

// ... and a repair, which has a file's old copy beside the new one until the new one is whole.
std::uintmax_t spaceOfARepair() {
  return spaceOfAFirstStart() + std::ranges::max(spaceOfEachFile());
}

std::vector<std::string> filesBelow(const std::string& folder) {
  std::vector<std::string> found;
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
  EXPECT_FALSE(std::filesystem::exists(options.dataDir + "/dat.zip"));

  EXPECT_FALSE(startExtracts());
  EXPECT_EQ(App::screen(), "SceneLoading");
  EXPECT_GT(app->time(), 4.4 + 1.06);
  EXPECT_LT(app->time(), 5.8 + 1.1);
  const Event jingle = events(Event::Kind::Effect).front();
  EXPECT_EQ(jingle.subject, "splash/sfx/ruvokarya.ogg");
  EXPECT_NEAR(jingle.time, 0.5, 0.01);
}

TEST_F(SplashTest, AFailedExtractionSaysSoAndIsTriedAgainAtTheNextStart) {
  const std::string goodAssets = std::exchange(options.assets, folder.path() + "/assets");
  std::filesystem::copy(goodAssets, options.assets, std::filesystem::copy_options::recursive);
  launch();
  engine::files().write("internal/data/log_xs.bdc", "not the password");

  ASSERT_TRUE(app->until(saysItFailed));
  EXPECT_THAT(readLabels()[0], HasSubstr("damaged"));
  app->wait(10);
  EXPECT_EQ(App::screen(), "SceneSplash");
  EXPECT_FALSE(assetLoaded());
  EXPECT_THAT(logs(), Contains(StartsWith("Cannot extract")));
  EXPECT_THAT(logs(), Not(Contains(HasSubstr("not the password"))));

  options.assets = goodAssets;
  EXPECT_TRUE(startExtracts());
}

TEST_F(SplashTest, AFullDiskIsSaidAndAStartAfterMakingRoomSucceeds) {
  const std::uintmax_t needed = spaceOfAFirstStart();
  // Room for the saved values, and far too little for a second archive.
  const test::SmallDisk disk(options.dataDir, needed + (1 << 20));
  if (!disk.isMounted()) GTEST_SKIP() << "A small disk cannot be mounted here";
  // Full from the start, full while the archive is restored, and full halfway through the tree.
  for (const double share : {0.0, 0.3, 0.8}) {
    SCOPED_TRACE(share);
    disk.fill(static_cast<std::uintmax_t>(static_cast<double>(needed) * share));
    launch();
    ASSERT_TRUE(app->until(saysItFailed));
    EXPECT_EQ(readLabels()[0], kNoSpace);
    EXPECT_THAT(filesBelow(options.dataDir), Each(Not(HasSubstr("dat.zip"))));
    EXPECT_THAT(filesBelow(options.dataDir + "/Resources"), IsEmpty());

    disk.makeRoom();
    EXPECT_TRUE(startExtracts());
    EXPECT_TRUE(assetLoaded());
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
  // Killed after restoring the archive, and while restoring it.
  for (const std::string leftover : {"/dat.zip", "/dat.zip.tmp"}) {
    SCOPED_TRACE(leftover);
    engine::store().setBool("assetLoaded", false);
    fs::copy_file(builtPath("app-assets/internal/data/ruvo.app"), options.dataDir + leftover);
    EXPECT_TRUE(startExtracts());
    EXPECT_TRUE(assetLoaded());
    EXPECT_THAT(filesBelow(options.dataDir), Each(Not(HasSubstr("dat.zip"))));
  }
}

TEST_F(SplashTest, ARepairWithoutRoomPlaysOnTheEarlierTreeAndIsMadeOnceThereIsRoom) {
  const test::SmallDisk disk(options.dataDir, 100 << 20);
  if (!disk.isMounted()) GTEST_SKIP() << "A small disk cannot be mounted here";
  expectsMissingAssets = true;
  const std::string tree = options.dataDir + "/Resources/";
  const std::string cut = "hd_res/tpack/KobumiTamanSatwa-1.png";
  const auto timesLogged = [this](const std::string& line) {
    return std::ranges::count(logs(), line);
  };
  startExtracts();
  RuvoUserData::SaveIntData("jumlahBintang", 3);
  // No room for the archive; and room for it but not for the tree beside it, so that the repair
  // runs out of room halfway.
  const std::pair<std::uintmax_t, std::string> rooms[] = {
      {std::uintmax_t{5} << 20, "Cannot extract the assets: cannot write "},
      {spaceOfTheArchive() + (256 << 10),
       "Cannot extract " + options.dataDir + "/dat.zip: entry "}};
  for (const auto& [room, failure] : rooms) {
    SCOPED_TRACE(room);
    fs::resize_file(tree + cut, fs::file_size(tree + cut) / 2);
    launch();
    ASSERT_TRUE(app->until("SceneMenu", 20));
    app->capture();
    ASSERT_FALSE(assetLoaded());

    disk.fill(room);
    launch();
    ASSERT_TRUE(app->until("SceneMenu", 60)) << testing::PrintToString(readLabels());
    // Still marked before the picture is met again.
    EXPECT_FALSE(assetLoaded());
    app->capture();
    EXPECT_THAT(readLabels(), ElementsAre("3"));
    EXPECT_THAT(logs(), Contains(AllOf(StartsWith(failure), EndsWith("the disk is full"))));
    EXPECT_EQ(timesLogged("Cannot read the picture " + tree + cut), 1);
    EXPECT_THAT(filesUnlikeTheBuiltTree(tree), ElementsAre(cut));

    disk.makeRoom();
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
    EXPECT_FALSE(startExtracts());
    EXPECT_FALSE(assetLoaded());
    EXPECT_TRUE(startExtracts());
    EXPECT_TRUE(assetLoaded());
  }
}

}  // namespace
}  // namespace kobumi::harness
