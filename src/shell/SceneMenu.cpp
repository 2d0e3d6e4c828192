/*
 * Runs the menu on two flags: frozen stops the play and parents buttons and the back key, while
 * clickTitle only keeps the title from being greeted twice at once. A greeting passes from
 * titleClick() to subTitle(), which unfreezes the screen, and 4 seconds later to titleEnd(), which
 * lets the title be tapped again. The exit dialog is marked by the disabled mainMenu, and
 * backPressed() goes by that to choose between closing the dialog and opening it or the exit
 * screen.
 */
#include "shell/SceneMenu.h"

#include "promo/RuvoAds.h"
#include "promo/RuvoCrossAdsDialog.h"
#include "promo/RuvoCrossAdsSide.h"
#include "runtime/GlobalVar.h"
#include "runtime/RuvoAudio.h"
#include "runtime/Stage.h"
#include "shell/ForestScreen.h"
#include "shell/MenuScenery.h"
#include "shell/MusicSwitch.h"
#include "shell/StoreTeaser.h"

namespace kobumi {
namespace {

constexpr Vec2 kTitlePlace{512, 541};
constexpr Vec2 kTitleDrift{30, 10};

}  // namespace

ScenePtr SceneMenu::scene() {
  return present(std::make_shared<SceneMenu>(), {.name = "SceneMenu"});
}

void SceneMenu::init() {
  RuvoAds::showCrossInterstitial();
  RuvoAds::hideBanner();

  addMenuBackground(*this);
  characters_.addTo(*this);
  addMenuForeground(*this);
  spriteTitle = &addSprite(*this, "Title.png", kTitlePlace);
  StarTotal::addTo(*this);
  addButtons();
  RuvoCrossAdsSide::add(*this, RuvoCrossAdsSide::Position::LEFT, 0);
  // Needs mainMenu, which addButtons() has just set.
  addStoreTeaser(*mainMenu, [this] { closeByButton(Store); });
  if (GlobalVar::jniIsTablet()) characters_.hideCanary();
}

void SceneMenu::addButtons() {
  mainMenu = &addMenu(*this);
  buttonKhususOrtu = &addButton(*mainMenu, "SceneMenu/ButtonKhususOrtu1.png",
                                atRightEdge({823, 34}), [this] { ButtonKhususOrtuCallback(); });
  buttonPlay = &addButton(*mainMenu, "SceneMenu/ButtonPlay1.png", {512, 235},
                          [this] { ButtonPlayCallback(); });

  // Hidden, so that only a parent switches the music.
  buttonMusik = &addMusicSwitch(*this, *mainMenu, atLeftEdge({80, 688}));
  buttonMusik->setScale(0.4f);
  buttonMusik->setVisible(false);
}

void SceneMenu::playOpening() {
  schedule("animasiBintang", MenuCharacters::kWanderInterval,
           [this] { characters_.animasiBintang(); });
  RuvoAudio::playEffectLoop(kForestAmbience, false);
  // Freezes the screen, so it has to come before afterOpening().
  titleClick();
  RuvoAudio::playMainTheme();
  // Changes the position alone, so it can run together with the scaling in titleClick().
  spriteTitle->run(
      repeatForever(sequence(moveTo(3, kTitlePlace + kTitleDrift), moveTo(3, kTitlePlace),
                             moveTo(3, kTitlePlace - kTitleDrift))));
  // Nobody has to wait for the title's first greeting.
  afterOpening();
  schedule("dedaunan", kLeafInterval, [this] { dedaunan(); });
}

void SceneMenu::dedaunan() { dropLeaf(*this); }

void SceneMenu::leave() {
  // Ends a greeting that is still running too; its subTitle() would unfreeze the screen during the
  // way out.
  spriteTitle->stopAllActions();
  switch (nextScene) {
    case Exit:
      goTo(Route::Exit, 0.15f);
      break;
    case Parents:
      goTo(Route::Parents);
      break;
    case WorldChooser:
      // Brought back here, after init() hid it for the menu.
      RuvoAds::showBanner();
      goTo(Route::WorldChooser);
      break;
    case Store:
      goTo(Route::Store);
      break;
  }
}

void SceneMenu::touchBegan(Vec2 point) {
  if (!clickTitle && spriteTitle->boundingBox().contains(point)) titleClick();
  characters_.tap(point, buttonPlay->boundingBox());
}

// While there is an exit ad, the key brings up its dialog and the exit screen by turns.
void SceneMenu::backPressed() {
  if (frozen) return;
  if (!mainMenu->isEnabled()) {
    closeExitCallback();
  } else if (RuvoCrossAdsDialog::shouldShowExitAds && RuvoCrossAdsDialog::isExitAdsLoaded()) {
    openExitDialog();
  } else {
    // Turned on again on the way out, so that the back key can bring up the dialog next time, if
    // an ad is loaded.
    RuvoCrossAdsDialog::shouldShowExitAds = true;
    closeTo(Exit);
  }
}

void SceneMenu::ButtonPlayCallback() {
  if (!frozen) closeTo(WorldChooser);
}

void SceneMenu::ButtonKhususOrtuCallback() {
  if (!frozen) closeTo(Parents);
}

void SceneMenu::openExitDialog() {
  frozen = true;
  mainMenu->setEnabled(false);
  RuvoCrossAdsSide::setVisible(*this, false);
  RuvoCrossAdsDialog::setExitAdsImageScale(0.8f);
  RuvoCrossAdsDialog::setExitAdsCloseBtnOffset({-50, -50});
  RuvoCrossAdsDialog::showExitAds(
      *this, "PanelInfo.png", "ButtonClose1.png", [this] { closeExitCallback(); }, 99);
  // closeExitCallback() does nothing while frozen, so the dialog stays up for at least half a
  // second.
  after(0.5f, [this] { unfreeze(); });
}

void SceneMenu::closeExitCallback() {
  if (frozen || !RuvoCrossAdsDialog::isShowingExitAds()) return;
  // Frozen first, because hiding the dialog calls this once more.
  frozen = true;
  RuvoCrossAdsDialog::hideExitAds(*this);
  // Until this runs, the menu stays disabled and the screen frozen, so a quick second tap reaches
  // none of the buttons.
  after(0.75f, [this] {
    RuvoCrossAdsSide::setVisible(*this, true);
    mainMenu->setEnabled(true);
    unfreeze();
  });
  playSound(kTouchSound);
}

void SceneMenu::titleClick() {
  frozen = true;
  clickTitle = true;
  playSound("sfx/title");
  // Shrinking, springing back and the pause take 0.75 + 0.75 + 1 = 2.5 seconds until the second
  // line; the title takes taps again after 6.5.
  spriteTitle->run(sequence(scaleTo(0.75f, 0.6f), easeBackOut(scaleTo(0.75f, 1)), delay(1),
                            [this] { subTitle(); }));
}

void SceneMenu::subTitle() {
  unfreeze();
  playSound(concat("sfx/title_sub", randomInt(1, 4)));
  after(4, [this] { titleEnd(); });
}

}  // namespace kobumi
