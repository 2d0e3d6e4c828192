// The system may kill the app at any moment. Here the app plays in a child process, in which a
// thread picks the moment; then it is started again on what is left.
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>
#include <utility>

#include "engine/io/KeyValueStore.h"
#include "runtime/CustomVar.h"
#include "runtime/RuvoArchive.h"
#include "runtime/RuvoUserData.h"
#include "support/AppTest.h"

namespace kobumi::harness {
namespace {

namespace fs = std::filesystem;
using std::chrono::microseconds;

struct Winnings {
  int stars = 0;
  int bestScore = 0;
};

Winnings saved() {
  return {RuvoUserData::LoadIntData("jumlahBintang", 0), RuvoUserData::LoadIntData("high0", 0)};
}

void killWhen(std::function<bool()> due, microseconds later) {
  std::thread([due = std::move(due), later] {
    while (!due()) std::this_thread::yield();
    std::this_thread::sleep_for(later);
    ::kill(::getpid(), SIGKILL);
  }).detach();
}

class KillTest : public AppTest {
 protected:
  int roll(int low, int high) { return std::uniform_int_distribution(low, high)(chance_); }

  void playUntilKilled(const std::function<void()>& play) {
    quit();
    EXPECT_EXIT(play(), testing::KilledBySignal(SIGKILL), "");
  }

 private:
  std::mt19937 chance_;
};

TEST_F(KillTest, DuringExtractionTheNextStartFinishesItAndKeepsTheWinnings) {
  const auto isRestoringTheArchive = [this] {
    return fs::exists(options.dataDir + "/dat.zip.tmp") || RuvoArchive::unzTotal > 0;
  };
  const auto hasExtracted = [](int percent) -> std::function<bool()> {
    return [percent] {
      const int total = RuvoArchive::unzTotal;
      return total > 0 && RuvoArchive::unzProcessed * 100 >= total * percent;
    };
  };
  const std::function<bool()> moments[] = {
      isRestoringTheArchive,      hasExtracted(roll(0, 30)), hasExtracted(roll(31, 60)),
      hasExtracted(roll(61, 99)), hasExtracted(100),         RuvoArchive::getUnzIsDone,
  };

  launch();
  RuvoUserData::SaveIntData("jumlahBintang", 12);
  RuvoUserData::SaveIntData("high0", 340);
  for (bool fromScratch = true; const auto& moment : moments) {
    // By turns a first extraction, and a repair that writes over the tree.
    if (std::exchange(fromScratch, !fromScratch)) fs::remove_all(options.dataDir + "/Resources");
    engine::store().setBool(kAssetLoadedKey, false);
    playUntilKilled([&] {
      launch();
      killWhen(moment, microseconds(0));
      while (!RuvoArchive::hasUnzipFailed()) app->step();
    });

    launch();
    ASSERT_TRUE(app->until("SceneMenu", 600));
    EXPECT_THAT(filesUnlikeTheBuiltTree(RuvoArchive::respath), testing::IsEmpty());
    EXPECT_EQ(saved().stars, 12);
    EXPECT_EQ(saved().bestScore, 340);
  }
}

TEST_F(KillTest, DuringTheStarAwardNothingThatWasShownIsLost) {
  const std::string diaryPath = folder.path() + "/diary";
  // Beats the best score again and again, and notes each change on the screen. Most of the real
  // time that this takes is spent saving.
  const auto winUntilKilled = [&](int changesFirst, microseconds later) {
    launchInto("SceneMenu");
    std::atomic<int> changes = 0;
    killWhen([&] { return changes >= changesFirst; }, later);
    std::ofstream diary(diaryPath);
    for (std::vector<std::string> shown; changes < 10'000;) {
      CustomVar::score = std::max(saved().bestScore + 1, 200);
      app->open("SceneResult");
      app->until(
          [&] {
            if (readLabels() == shown) return false;
            shown = readLabels();
            diary << shown.front() << ' ' << shown.back() << std::endl;
            ++changes;
            return false;
          },
          7);
    }
  };

  Winnings before;
  for (int round = 0; round < 20; ++round) {
    const int changesFirst = roll(1, 6);
    const microseconds later(roll(0, 5000));
    playUntilKilled([&] { winUntilKilled(changesFirst, later); });
    Winnings shown;
    std::ifstream diary(diaryPath);
    for (Winnings noted; diary >> noted.stars >> noted.bestScore;) shown = noted;

    launchInto("SceneMenu");
    // The kill may have come between saving and showing.
    EXPECT_THAT(saved().stars - shown.stars, testing::AnyOf(0, 1));
    EXPECT_THAT(saved().bestScore - shown.bestScore, testing::AnyOf(0, 1));
    EXPECT_GE(saved().stars, before.stars);
    EXPECT_GT(saved().bestScore, before.bestScore);
    before = saved();
  }
}

}  // namespace
}  // namespace kobumi::harness
