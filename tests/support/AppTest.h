// The fixture of tests that play the app as a child would, and check what is seen, heard and saved.
// A test fails if an asset was missing, unless it says that it expects that.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "harness/App.h"
#include "harness/Sight.h"
#include "support/Printers.h"
#include "support/TempFolder.h"

namespace kobumi::harness {

// The files of the built asset tree that `tree` lacks or holds otherwise, by their names in it.
std::vector<std::string> filesUnlikeTheBuiltTree(const std::string& tree);

class AppTest : public testing::Test {
 protected:
  AppTest();
  void TearDown() override { quit(); }

  // Starts the app anew on the same data folder, with the splash running.
  void launch();
  // ... and goes straight to a screen. The events so far are those of its opening.
  void launchInto(std::string_view screenName);
  void quit();

  // Taps the middle of what find() finds, which must be there.
  void tapOn(std::string_view what);

  void forgetEvents();
  std::vector<Event> events(Event::Kind kind);
  std::vector<std::string> subjects(Event::Kind kind);
  // By the names under which the app asks for them: "sfx/angka/1".
  std::vector<std::string> effects();
  std::vector<std::string> music();
  // "AdMobBannerWrapper.showBanner" or "FirebaseWrapper.logScreen(SceneMenu)", without the device
  // queries.
  std::vector<std::string> javaCalls();
  std::vector<std::string> logs() { return subjects(Event::Kind::Log); }

  test::TempFolder folder;
  // For the next launch.
  Options options;
  bool expectsMissingAssets = false;
  std::optional<App> app;
};

}  // namespace kobumi::harness
