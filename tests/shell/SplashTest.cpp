#include <filesystem>
#include <utility>

#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "support/AppTest.h"

namespace kobumi::harness {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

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

  ASSERT_TRUE(app->until([] { return readLabels()[0].starts_with("The app could not"); }));
  app->wait(10);
  EXPECT_EQ(App::screen(), "SceneSplash");
  EXPECT_FALSE(assetLoaded());
  EXPECT_THAT(logs(), Contains(StartsWith("Cannot extract")));
  EXPECT_THAT(logs(), Not(Contains(HasSubstr("not the password"))));

  options.assets = goodAssets;
  EXPECT_TRUE(startExtracts());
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
