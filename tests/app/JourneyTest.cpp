// The whole app in one go, by touches and the back key alone.
#include <set>

#include "app/RouteTable.h"
#include "engine/scene/Director.h"
#include "harness/Players.h"
#include "harness/Promotion.h"
#include "support/AppTest.h"
#include "worlds/Habitat.h"

namespace kobumi::harness {
namespace {

constexpr std::string_view kMenu = "SceneMenu";
constexpr std::string_view kChooser = "ScenePilihHewan";
constexpr std::string_view kMap = "SceneGameMap";
constexpr std::string_view kInterstitial = "RuvoCrossAdsInterstitial";

class Journey : public AppTest, public testing::WithParamInterface<Device> {
 protected:
  // As a child does: again and again, until the screen gives way.
  void persist(const std::function<void()>& act, std::string_view destination) {
    // The starting screen is noted once, so the tries end as soon as any other screen shows, even
    // a wrong one, which arriveAt then reports. The destination must therefore differ from the
    // screen the step starts on.
    const std::string origin = App::screen();
    for (int tries = 0; tries < 40 && App::screen() == origin; ++tries) {
      act();
      app->until([&] { return App::screen() != origin; }, 1);
    }
    arriveAt(destination);
  }

  void arriveAt(std::string_view screen) {
    // Throwing ends the whole journey here, since every later step would act on the wrong screen.
    if (!app->until(screen, 600)) {
      throw std::runtime_error(concat("Expected ", screen, ", but this is ", App::screen()));
    }
  }

  void tapThrough(std::string_view what, std::string_view destination) {
    persist([&] { tapOn(what); }, destination);
  }

  void backTo(std::string_view destination) {
    persist([&] { app->back(); }, destination);
  }

  void win(std::string_view destination) {
    // The player is picked for the screen that is showing, so the game must already have opened.
    EXPECT_TRUE(playerOfScreen(*app)->playToTheEnd()) << App::screen();
    arriveAt(destination);
  }

  void visitTheGrownUpsPages() {
    tapThrough("ButtonKhususOrtu", "SceneForParents");
    tapThrough("ButtonPengaturan", "SceneSettings");
    tapThrough("ButtonClose", "SceneForParents");
    tapThrough("ButtonClose", kMenu);
    tapThrough("PanelToko.png", "SceneTokoRuvo");
    tapThrough("ButtonClose", kMenu);
    tapThrough("PanelMoreGames", "SceneMore");
    backTo(kMenu);
  }

  // Starts and ends on the chooser, so that calls can follow one another. With "Darat" it goes
  // through SceneHewanDarat and SceneConnectingDotDarat and back.
  void revealAnAnimal(std::string_view world, std::string_view silhouette) {
    tapThrough(concat("ButtonHewan", world), concat("SceneHewan", world));
    tapThrough(silhouette, concat("SceneConnectingDot", world));
    win(concat("SceneHewan", world));
    tapOn("/skeleton");
    app->wait(3);
    tapThrough("ButtonHome", kChooser);
  }

  void playGame(std::string_view button, std::string_view game) {
    tapThrough(button, game);
    win("SceneResult");
    // The home button may not be laid out yet when the result opens; a box without width gives
    // nothing to tap.
    app->until([] { return see("ButtonHome").box.width > 0; });
    tapThrough("ButtonHome", kInterstitial);
    tapThrough("ButtonClose", kMap);
  }

  // Leaves the interstitial with the back key, where playGame uses its close button, so both ways
  // out are walked.
  void dressAnAnimal() {
    tapThrough("ButtonWarna", "SceneGame1Warna");
    app->wait(4);
    for (const std::string_view thing : {"Utuh", "Merah"}) {
      tapOn(thing);
      app->wait(2);
    }
    tapThrough("ButtonHome", kInterstitial);
    backTo(kMap);
  }

  void sayGoodbye() {
    // The first press brings the promotion's dialog instead.
    app->back();
    app->wait(1);
    // A single tap, because persist would go on tapping until the screen's name changed.
    tapOn("ButtonClose");
    backTo("SceneExit");
    tapThrough("ButtonKeluar", "SceneBye");
    EXPECT_TRUE(app->until(App::hasEnded));
  }
};

TEST_P(Journey, FromTheFirstStartThroughEveryScreenToTheGoodbye) {
  options.device = GetParam();
  // The size and the cached images have to be in place before launch. The two frames also differ
  // in shape, 4:3 and 16:9.
  options.frame = options.device.lowEnd ? Size{800, 600} : Size{1920, 1080};
  cachePromotionImages(options.dataDir);
  launch();
  arriveAt(kMenu);
  visitTheGrownUpsPages();

  tapThrough("ButtonPlay", kChooser);
  revealAnAnimal("Darat", landHabitat().animals.front().silhouetteImage);
  revealAnAnimal("Laut", seaHabitat().animals.front().silhouetteImage);
  revealAnAnimal("Udara", airHabitat().animals.front().silhouetteImage);

  tapThrough("ButtonPermainan", kMap);
  dressAnAnimal();
  playGame("ButtonTelor", "SceneGame2TangkapTelurDrag");
  playGame("ButtonCapung", "SceneGame3TangkapCapung");
  playGame("ButtonMusik", "SceneGame4Musik");
  playGame("ButtonIkan", "SceneGame5TangkapIkan");
  tapThrough("ButtonHome", kMenu);
  // Eggs, dragonflies and fish give one star each and the melody three, hence 6. The count is read
  // from the menu's first label, so this must come after the return there.
  EXPECT_GE(std::stoi(readLabels().front()), 6) << "one star a timed game, three for the melody";
  sayGoodbye();

  // Strikes every screen visited from the table. The set is sorted, so the two names left must be
  // listed alphabetically, and the check fails both when a screen is missed and when one of these
  // two becomes reachable.
  std::set<std::string_view> unseen;
  for (const RouteEntry& entry : routeTable()) unseen.insert(entry.className);
  for (const std::string& screen : subjects(Event::Kind::Screen)) unseen.erase(screen);
  EXPECT_THAT(unseen, testing::ElementsAre("SceneGame2TangkapTelur", "ScenePersetujuan"))
      << "nothing leads to these two";
}

INSTANTIATE_TEST_SUITE_P(, Journey, testing::Values(Device{}, Device{.lowEnd = true}),
                         [](const auto& test) { return test.param.lowEnd ? "Sd" : "Hd"; });

using Routes = AppTest;

TEST_F(Routes, EachOpensAScreenOfItsOwn) {
  launchInto(kMenu);
  std::set<std::string> screens;
  // Walks the route numbers up to Result, so a gap in the table fails by number. An entry beyond
  // Result, or two routes sharing a screen, leaves the set smaller than the table and fails the
  // last check.
  for (int number = 0; number <= static_cast<int>(Route::Result); ++number) {
    const auto entry = std::ranges::find(routeTable(), Route{number}, &RouteEntry::route);
    ASSERT_NE(entry, routeTable().end()) << "route " << number;
    goTo(entry->route);
    EXPECT_TRUE(app->until(entry->className, 1)) << entry->className;
    screens.insert(App::screen());
  }
  EXPECT_EQ(screens.size(), routeTable().size());
}

}  // namespace
}  // namespace kobumi::harness
