/*
 * Checks the promotions around the title menu: a panel of icons, which shows only when its four
 * images are usable, and a dialog that the back key opens in place of the exit screen. The units
 * given to launchWith decide which of them can appear. App time is then moved on with wait, and
 * positions, views, opened URLs and entered screens are compared. Whether the dialog's turn has
 * come is kept in RuvoCrossAdsDialog::shouldShowExitAds, outside the scenes, so the order of back
 * keys matters even across screens.
 */
#include <random>

#include "engine/scene/Director.h"
#include "promo/PromoTest.h"
#include "promo/RuvoCrossAdsDialog.h"
#include "promo/RuvoCrossAdsSide.h"

namespace kobumi::harness {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class MenuPromotionTest : public PromoTest {
 protected:
  // Ids and names both count from 1, so a click on icon_ads3 is reported as unit 3.
  static std::vector<Unit> icons(int count) {
    std::vector<Unit> units;
    for (int id = 1; id <= count; ++id)
      units.push_back({id, concat("icon_ads", id), picture(96, 96)});
    return units;
  }

  // Looked up at each call, as a node kept from an earlier scene would be out of date.
  static Node& layer() { return *director().runningScene()->children().front(); }
  static bool showsDialog() { return find("PanelInfo").has_value(); }

  // With the title's greeting over and the dialog at rest.
  void launchIntoDialog() {
    // The back key leads to the dialog only because the exit units are saved by now. The events
    // are forgotten last, so that a test sees none from getting here.
    launchWith(exitAds, "SceneMenu");
    app->wait(3);
    app->back();
    app->wait(0.6);
    forgetEvents();
  }

  std::vector<Unit> exitAds{{11, "exit_ads_id", picture(700, 400)},
                            {12, "exit_ads_en", picture(700, 400)}};
};

TEST_F(MenuPromotionTest, FourIconsSlideInAtTheLeftEdgeAndOpenTheirUnits) {
  options.frame = {1366, 768};
  options.device.lowEnd = true;
  launchWith(icons(4), "SceneMenu");
  EXPECT_LE(see("PanelMoreGamesA").box.right(), 0);
  app->wait(0.45);
  // The icons grow one after another: at this moment the first has a width and the fourth has none
  // yet.
  EXPECT_GT(see("icon_ads1").box.width, 0);
  EXPECT_EQ(see("icon_ads4").box.width, 0);

  app->wait(1);
  float above = see("PanelMoreGamesA").box.y;
  for (const char* part : {"icon_ads1_", "icon_ads2_", "icon_ads3_", "icon_ads4_", "PanelGameAd"}) {
    // y grows upwards and a box's y is its lower edge, so each part's top has to lie below the
    // lower edge of the part before it. The last lower edge must still be above 0, on the screen.
    const Rect box = see(part).box;
    EXPECT_NEAR(box.centre().x, 65, 0.01) << part;
    EXPECT_LT(box.top(), above) << part;
    above = box.y;
  }
  EXPECT_GT(above, 0);
  EXPECT_NEAR(see("icon_ads1_").box.width, 96, 0.01);
  EXPECT_THAT(impressions(4), UnorderedElementsAre(viewOf(1), viewOf(2), viewOf(3), viewOf(4)));

  forgetEvents();
  tapOn("icon_ads3");
  EXPECT_THAT(openedUrls(), ElementsAre(clickOn(3)));
  EXPECT_THAT(effects(), ElementsAre("sfx/touch"));
}

TEST_F(MenuPromotionTest, WithAnIconMissingOnlyTheMoreGamesButtonShows) {
  launchWith(icons(3), "SceneMenu");
  // Without the icons the panel is in its place at once and does not slide in.
  EXPECT_THAT(see("PanelMoreGamesA").box.origin(), IsAt(0, 608));
  app->wait(0.5);
  // The picture changes once a second, and the fourth look finds the first one again.
  for (const char* picture : {"IconMore1", "IconMore2", "IconMore3", "IconMore1"}) {
    EXPECT_TRUE(find(picture)) << picture;
    app->wait(1);
  }
  EXPECT_FALSE(find("PanelIconAds"));
  EXPECT_THAT(impressions(0), IsEmpty());

  tapOn("PanelMoreGamesA");
  EXPECT_TRUE(app->until("SceneMore", 0.3));
}

TEST_F(MenuPromotionTest, ImagesThatCannotBeShownCountAsMissingAndAreDeleted) {
  expectsMissingAssets = true;
  for (const test::Reply& unshowable : unshowableImages()) {
    std::vector<Unit> units = icons(4);
    // Done before the exit unit is added, so that back() is still icon 4. Two of the four icons
    // are then unusable, which is enough to keep the whole panel away.
    units.front().image = units.back().image = unshowable;
    units.push_back({11, "exit_ads_id", unshowable});
    launchWith(units, "SceneMenu");
    app->wait(3);
    EXPECT_TRUE(find("PanelMoreGamesA"));
    EXPECT_FALSE(find("PanelIconAds"));
    app->back();
    EXPECT_TRUE(app->until("SceneExit", 0.5)) << "no exit dialog";
    for (const char* unit : {"icon_ads1", "icon_ads4", "exit_ads_id"}) {
      EXPECT_FALSE(engine::files().exists(imageFile(unit))) << unit;
      EXPECT_THAT(logs(), testing::Contains(testing::HasSubstr(imageFile(unit))).Times(1)) << unit;
    }
    EXPECT_THAT(impressions(0), IsEmpty());
  }
}

TEST_F(MenuPromotionTest, OnATabletARowOfIconsIsSmallerAndHugsItsEdge) {
  using Position = RuvoCrossAdsSide::Position;
  options.device.tablet = true;
  // The row is scaled by 0.7 and its middle lies 0.7 * 65 = 45.5 from the edge, at the top 768 -
  // 45.5 = 722.5. The first icon is at 0.7 * 203 = 142.1, and each next one 0.7 * 126 = 88.2
  // further right.
  for (const auto& [position, y] : {std::pair{Position::TOP, 722.5f}, {Position::BOTTOM, 45.5f}}) {
    launchWith(icons(4), "SceneExit");
    EXPECT_FALSE(RuvoCrossAdsSide::isVisible(layer()));
    RuvoCrossAdsSide::add(layer(), position, 7);
    app->wait(1.1);
    EXPECT_TRUE(RuvoCrossAdsSide::isVisible(layer()));
    EXPECT_EQ(RuvoCrossAdsSide::getZOrder(layer()), 7);
    EXPECT_THAT(see("icon_ads1_").position, IsAt(0.7f * (130 + 20 + 53), y));
    EXPECT_THAT(see("icon_ads4_").position, IsAt(0.7f * (130 + 20 + 53 + 3 * 126), y));
    EXPECT_NEAR(see("icon_ads4_").box.width, 0.7f * 96, 0.01);
  }
}

TEST_F(MenuPromotionTest, TheDialogShowsItsUnitAndLeadsToItOrOutOfTheApp) {
  options.frame = {1366, 768};
  launchIntoDialog();
  EXPECT_THAT(see("PanelInfo").box.size().corner(), IsAt(723, 547));
  EXPECT_THAT(see("PanelInfo").position, IsAt(683, 384));
  EXPECT_THAT(see("CLOSE").position, IsAt(994.5f, 607.5f));
  EXPECT_THAT(see("exit_ads_id").box.centre(), IsAt(683, 434));
  // The image is 700 wide and shown at 0.8 of that.
  EXPECT_NEAR(see("exit_ads_id").box.width, 560, 0.01);
  EXPECT_FALSE(find("PanelMoreGamesA"));

  tapOn("exit_ads_id");
  tapOn("ID_ButtonInstall");
  tapOn("ButtonKhususOrtu");
  // The image and the install button lead to the unit; the third tap opens no URL.
  EXPECT_THAT(openedUrls(), ElementsAre(clickOn(11), clickOn(11)));
  EXPECT_THAT(screensEntered(), IsEmpty());
  EXPECT_EQ(impressions(3), std::vector(3, viewOf(11)));

  tapOn("ID_ButtonExit");
  EXPECT_THAT(events(Event::Kind::StopMusic), testing::Not(IsEmpty()));
  EXPECT_TRUE(app->until("SceneBye", 0.25));
}

// Its pixels are two points each, so the image is halved to keep the size of other devices.
TEST_F(MenuPromotionTest, OnALowEndDeviceTheDialogsImageKeepsItsSize) {
  options.device.lowEnd = true;
  launchIntoDialog();
  EXPECT_NEAR(see("exit_ads_id").box.width, 560, 0.01);
}

TEST_F(MenuPromotionTest, TheBackKeyAlternatesBetweenTheDialogAndTheExitScreen) {
  launchIntoDialog();
  app->back();
  app->wait(0.5);
  // Half a second after the first key closed the dialog, this one is still ignored: one touch
  // sound for two keys, and no new screen.
  app->back();
  EXPECT_FALSE(showsDialog());
  EXPECT_THAT(screensEntered(), IsEmpty()) << "too soon after the dialog";
  EXPECT_THAT(effects(), ElementsAre("sfx/touch"));
  app->wait(0.3);
  EXPECT_TRUE(find("PanelMoreGamesA"));

  // The dialog has had its turn, so the key now leads to the exit screen. After that it is the
  // dialog's turn again.
  app->back();
  ASSERT_TRUE(app->until("SceneExit", 0.2));
  app->open("SceneMenu");
  inEnglish([&] { app->back(); });
  app->wait(0.6);
  EXPECT_TRUE(find("exit_ads_en") && find("EN_ButtonExit") && find("EN_ButtonInstall"));
  tapOn("CLOSE");
  app->wait(0.4);
  EXPECT_FALSE(showsDialog());
}

TEST_F(MenuPromotionTest, ADialogWithALocalCallbackHidesItselfAndThenCallsBack) {
  launchWith(exitAds, "ScenePilihHewan");
  std::vector<std::string> senders;
  RuvoCrossAdsDialog::showExitAdsWithLocalCallback(
      layer(), "PanelInfo.png", "ButtonClose1.png",
      [&](Node& sender) { senders.push_back(sender.name()); }, 99);
  app->wait(0.6);
  tapOn("CLOSE");
  app->wait(0.3);
  // Closing takes time: the dialog still counts as showing 0.3 s after the tap, and no longer does
  // a second later.
  EXPECT_TRUE(RuvoCrossAdsDialog::isShowingExitAds());
  app->wait(1);
  EXPECT_FALSE(RuvoCrossAdsDialog::isShowingExitAds());
  // The sender is the scene under the dialog, not the button that was tapped.
  EXPECT_THAT(senders, ElementsAre("ScenePilihHewan"));
}

// The title's greeting and the dialog both freeze and unfreeze the menu, each on its own timer.
TEST_F(MenuPromotionTest, NoOrderOfTapsAndBackKeysLocksTheMenu) {
  launchWith(exitAds, "SceneMenu");
  // The seed is fixed, so a failing round comes again with the same moves.
  std::mt19937 random(8);
  const std::function<void()> kMoves[] = {
      [&] { app->back(); },          [&] { app->tap({823, 607}); },  // the dialog's close button
      [&] { app->tap({512, 640}); },                    // the title, also through the dialog
      [&] { app->wait(0.2); },       [&] { app->wait(0.4); },
  };
  int dialogs = 0;
  for (int round = 0; round < 150; ++round) {
    app->open("SceneMenu");
    // Set again for each round, or a dialog shown in one round would keep it from the next.
    RuvoCrossAdsDialog::shouldShowExitAds = true;
    // Odd rounds begin well after the 3 s that launchIntoDialog allows for the greeting, even ones
    // at half that time.
    app->wait(round % 2 == 0 ? 1.5 : 7);
    for (int move = 0; move < 14 && App::screen() == "SceneMenu"; ++move) {
      kMoves[random() % std::size(kMoves)]();
    }
    // A round whose moves led out of the menu says nothing about a locked one.
    if (App::screen() != "SceneMenu") continue;

    // The flag is cleared when the dialog has had its turn, so this counts the rounds that showed
    // it.
    dialogs += RuvoCrossAdsDialog::shouldShowExitAds ? 0 : 1;
    app->wait(3);
    if (showsDialog()) app->back();
    app->wait(1);
    ASSERT_TRUE(find("PanelMoreGamesA")) << "round " << round;
    // A menu still frozen by either timer would not react to this tap.
    tapOn("ButtonPlay");
    ASSERT_TRUE(app->until("ScenePilihHewan", 1)) << "round " << round;
  }
  // Without enough dialogs among the 150 rounds the test would pass without trying what it is for.
  EXPECT_GT(dialogs, 30);
}

}  // namespace
}  // namespace kobumi::harness
