/*
 * Puts a screen into a scene of its own and runs it from opening to closing. present() builds and
 * opens it; touches then reach the overridable handlers in local points. The frozen flag ties the
 * parts together: playClosing() sets it and the closing steps do not clear it, so buttons and new
 * touches stay dead while the screen leaves.
 */
#include "runtime/Screen.h"

#include "runtime/CustomVar.h"
#include "runtime/RuvoAnalytics.h"
#include "runtime/RuvoAudio.h"

namespace kobumi {

ScenePtr Screen::present(const std::shared_ptr<Screen>& screen, const Traits& traits) {
  constexpr int kScreenTag = 1;
  auto scene = std::make_shared<Scene>();
  scene->setName(traits.name);
  scene->addChild(screen);
  if (traits.tagged) screen->setTag(kScreenTag);
  if (traits.shifted) screen->shift({static_cast<float>(CustomVar::jarakX), 0});

  const std::string reported(traits.reportedAs.value_or(traits.name));
  if (!reported.empty()) RuvoAnalytics::logScreen(reported);
  screen->init();
  screen->playOpening();
  return scene;
}

bool Screen::onTouchBegan(const Touch& touch) {
  if (frozen) return false;
  touchBegan(toLocal(touch.location));
  return true;
}

void Screen::onTouchMoved(const Touch& touch) { touchMoved(toLocal(touch.location)); }

void Screen::onTouchEnded(const Touch& touch) { touchEnded(toLocal(touch.location)); }

void Screen::onKeyPressed(Key key) {
  if (key == Key::Back) backPressed();
}

// The wait is an action of the layer, so the stopAllActions() in afterClosing() drops it.
void Screen::after(float seconds, Action then) { run(sequence(delay(seconds), std::move(then))); }

void Screen::playOpening() {
  frozen = true;
  afterOpening();
}

void Screen::afterOpening() { frozen = false; }

void Screen::playClosing() {
  frozen = true;
  afterClosing();
}

void Screen::afterClosing() {
  stopAllActions();
  RuvoAudio::stopAllEffects();
  leave();
}

void Screen::closeTo(int destination) {
  nextScene = destination;
  playClosing();
}

void Screen::closeByButton(int destination) {
  if (frozen) return;
  closeTo(destination);
  // The click comes after closeTo(): the default closing stops all effects at once and would cut
  // off a sound started earlier.
  playSound(kTouchSound);
}

}  // namespace kobumi
