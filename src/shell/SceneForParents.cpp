/*
 * Builds the parents' page and picks one of two ways out. The settings button closes with
 * kCredits; leave() sends every other destination to the main menu.
 */
#include "shell/SceneForParents.h"

#include "runtime/CustomVar.h"
#include "runtime/GlobalVar.h"
#include "runtime/Stage.h"
#include "shell/MusicSwitch.h"
#include "shell/ScenePersetujuan.h"

namespace kobumi {

ScenePtr SceneForParents::scene() {
  return present(std::make_shared<SceneForParents>(), {.name = "SceneForParents"});
}

void SceneForParents::init() {
  addSprite(*this, kMeadowBackdrop, kScreenCentre);
  addSprite(*this, "TeksHaloAyah.png", {704, 703});
  addSprite(*this, "SceneForParents/TeksSelamatDatang.png", {387, 594});

  Menu& menu = addMenu(*this);
  addMusicSwitch(*this, menu, {312, 393});
  addButton(menu, "SceneForParents/ButtonPengaturan1.png", {711, 393},
            [this] { ButtonPengaturanCallback(); });
  addCloseButton(menu, atLeftEdge({56, 712}));
  addVersion();
}

// On the bottom edge, and half its height in from the right one.
void SceneForParents::addVersion() {
  // Made without a place, since the place depends on the size of the finished text. At 60 by 20,
  // half is {30, 10}: the centre goes 40 in from the right edge and 10 up, which leaves a gap of
  // 10 on the right.
  Label& label =
      addLabel(*this, "v" + GlobalVar::jniGetVersion(), "fonts/Si Kancil.ttf", 20, {}, {});
  label.setOutline(kBlack, 3);
  const Vec2 half = label.contentSize().centre();
  label.setPosition(atRightEdge({kDesignArea.width - half.x - half.y, half.y}));
}

void SceneForParents::leave() { goTo(nextScene == kCredits ? Route::Credits : Route::MainMenu); }

void SceneForParents::ButtonPengaturanCallback() {
  if (frozen) return;
  CustomVar::persetujuanPath = ScenePersetujuan::kToCredits;
  closeByButton(kCredits);
}

}  // namespace kobumi
