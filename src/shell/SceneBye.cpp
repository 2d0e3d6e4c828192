/*
 * Hides the banner, stops the music and loops the wave; the opening then freezes the screen,
 * speaks the goodbye after 0.3 seconds and ends the app after 2.
 */
#include "shell/SceneBye.h"

#include "promo/RuvoAds.h"
#include "runtime/GlobalVar.h"
#include "runtime/RuvoAudio.h"
#include "runtime/Stage.h"

namespace kobumi {

ScenePtr SceneBye::scene() { return present(std::make_shared<SceneBye>(), {.name = "SceneBye"}); }

void SceneBye::init() {
  RuvoAds::hideBanner();
  RuvoAudio::stopBackgroundMusic();
  addWash(*this, kWhite);
  addSkeleton(*this, "bye", 0.9f, {512, 256}).setAnimation(0, "Bye", true);
}

void SceneBye::playOpening() {
  freeze();
  after(0.3f, PlayEffect::create("sfx/bye"));
  after(2, GlobalVar::jniExitApp);
}

}  // namespace kobumi
