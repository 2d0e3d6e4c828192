/*
 * Offers three buttons over a darkened meadow. Close and exit both pass through clickAndClose(),
 * whose destination leave() finds in nextScene and turns into a route. The review button calls
 * GlobalVar::jniShowRate() and closes nothing, so the other two can still be chosen afterwards.
 */
#include "shell/SceneExit.h"

#include "promo/Badges.h"
#include "runtime/GlobalVar.h"
#include "runtime/RuvoAudio.h"
#include "runtime/Stage.h"
#include "shell/ForestScreen.h"

namespace kobumi {

ScenePtr SceneExit::scene() {
  return present(std::make_shared<SceneExit>(), {.name = "SceneExit"});
}

void SceneExit::init() {
  addSprite(*this, kMeadowBackdrop, kScreenCentre);
  addWash(*this, kBlack, 155);
  addSprite(*this, "PanelInfo.png", kScreenCentre);
  addSprite(*this, "SceneExit/Teksreview.png", {512, 334});
  addSprite(*this, "Title.png", {512, 560}, 1);

  Menu& menu = addMenu(*this);
  addButton(menu, "ButtonClose1.png", {860, 640}, [this] { ButtonCloseCallback(); });
  addButton(menu, "SceneExit/ButtonKeluar1.png", atLeftEdge({121, 716}),
            [this] { ButtonKeluarCallback(); });
  Button& review = addButton(menu, "SceneExit/ButtonReview1.png", {512, 193},
                             [this] { ButtonReviewCallback(); });
  addCornerBadge(review, kClearBadge);
}

void SceneExit::leave() {
  // Closing has cut the button's own click short.
  if (nextScene == MainMenu) playSound(kTouchSound);
  goTo(nextScene == MainMenu ? Route::MainMenu : Route::Goodbye, 0.2f);
}

// The back key comes this way too, through ButtonCloseCallback(). The frozen check stands first,
// so that an ignored tap makes no sound either.
void SceneExit::clickAndClose(Destination destination) {
  if (frozen) return;
  playSound(kTouchSound);
  closeTo(destination);
}

void SceneExit::ButtonReviewCallback() {
  if (frozen) return;
  playSound(kTouchSound);
  GlobalVar::jniShowRate();
}

}  // namespace kobumi
