#include "games/MiniGame.h"

#include "promo/RuvoAds.h"
#include "runtime/RuvoAudio.h"
#include "runtime/Stage.h"

namespace kobumi {

void MiniGame::init() {
  RuvoAds::showBanner();
  if (frame_.id) CustomVar::idGame = *frame_.id;
  build();

  Menu& menu = addMenu(*this);
  home_ = &addHomeButton(menu, [this] { ButtonHomeCallback(); });
  fadeInAfter(*home_, frame_.homeDelay);
  addButtons(menu);
}

// Home ignores `frozen`, so that a child can leave at any moment once the button is fully there.
void MiniGame::ButtonHomeCallback() {
  if (home_->opacity() != kOpaque) return;
  playSound(kTouchSound);
  closeTo(ToGameMap);
}

void MiniGame::leave() {
  // The scene runs on during the fade, but the game is over.
  unscheduleAll();
  if (nextScene == ToResult) {
    goTo(Route::Result);
    return;
  }
  playSound(kTouchSound);
  RuvoAudio::stopBackgroundMusic();
  RuvoAudio::playMainTheme();
  goTo(Route::GameMap);
}

}  // namespace kobumi
