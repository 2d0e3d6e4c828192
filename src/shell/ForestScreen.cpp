/*
 * Starts the looping forest ambience ahead of the default opening, and adds a Close button that
 * shares its callback with the back key.
 */
#include "shell/ForestScreen.h"

#include "runtime/RuvoAudio.h"
#include "runtime/Stage.h"

namespace kobumi {

void ForestScreen::addCloseButton(Menu& menu, Vec2 place) {
  addButton(menu, "ButtonClose1.png", place, [this] { ButtonCloseCallback(); });
}

void ForestScreen::playOpening() {
  RuvoAudio::playEffectLoop(kForestAmbience, false);
  Screen::playOpening();
}

}  // namespace kobumi
