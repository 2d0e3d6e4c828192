#include "games/TimedGame.h"

#include <algorithm>

#include "runtime/GlobalVar.h"
#include "runtime/RuvoAudio.h"
#include "runtime/Stage.h"

namespace kobumi {
namespace {

constexpr Vec2 kPanelsOutOfSight{0, 400};
constexpr int kPopUpOrder = 3;

}  // namespace

bool TimedGame::onTouchBegan(const Touch& touch) {
  if (!Screen::onTouchBegan(touch)) return false;
  if (grab(toLocal(touch.location))) {
    dragging = true;
    finger_ = touch.id;
  }
  return true;
}

void TimedGame::onTouchMoved(const Touch& touch) {
  if (dragging && touch.id == finger_) dragTo(toLocal(touch.location));
}

void TimedGame::onTouchEnded(const Touch& touch) {
  if (touch.id == finger_) letGo();
}

void TimedGame::addPanels(int zOrder) {
  const auto addDisplay = [&](std::string_view text, float x) {
    Label& label =
        addLabel(*this, text, "fonts/Dimbo.ttf", 40, {160, 52}, atRightEdge({x, 717}), zOrder);
    label.setColor({150, 0, 10});
    return &label;
  };

  panels_ = {&addSprite(*this, "PanelWaktu.png", atRightEdge({731, 716}), zOrder),
             &addSprite(*this, "PanelNilai.png", atRightEdge({915, 716}), zOrder)};
  timeLabel_ = addDisplay("01:00", 746);
  scoreLabel_ = addDisplay("0000", 927);
  panels_.insert(panels_.end(), {timeLabel_, scoreLabel_});

  if (!tutorial) return;
  for (Node* panel : panels_) panel->shift(kPanelsOutOfSight);
}

void TimedGame::endTutorial(float slideSeconds) {
  tutorial = false;
  for (Node* panel : panels_) panel->run(moveBy(slideSeconds, -kPanelsOutOfSight));
}

void TimedGame::startCountdown() {
  schedule("timer", 1, [this] { timer(); });
}

void TimedGame::timer() {
  if (timeLeft < 0) {
    timeUp();
  } else {
    GlobalVar::setLabelTimer(*timeLabel_, timeLeft--);
  }
}

void TimedGame::timeUp() {
  frozen = true;
  nextScene = ToResult;
  unscheduleAll();
  CustomVar::score = gameScore;
  after(0.5f, [this] { playClosing(); });
}

void TimedGame::tambah10(Vec2 point) {
  playPlusSound();
  changeScore(tutorial ? 0 : 10, "NilaiPlus10.png", point);
}

void TimedGame::minus2(Vec2 point) {
  playMinusSound();
  changeScore(-2, "NilaiMinus2.png", point);
}

void TimedGame::playMinusSound() { playSound("sfx/tet"); }

void TimedGame::changeScore(int change, std::string_view popUp, Vec2 point) {
  addSprite(*this, popUp, point, kPopUpOrder)
      .run(sequence(spawn(moveBy(1, {0, 100}), fadeOut(1)), removeSelf()));
  gameScore = std::max(0, gameScore + change);
  GlobalVar::setLabelWithValue(*scoreLabel_, gameScore, 4);
}

Sprite& TimedGame::addPointer(std::string_view name, Vec2 position, float size) {
  Sprite& pointer = addSprite(*this, "Pointer.png", position, kHintOrder);
  pointer.setName(name);
  pointer.setScale(size);
  return pointer;
}

void TimedGame::removeHint(std::string_view name) {
  if (Node* hint = childByName(name)) hint->removeFromParent();
}

}  // namespace kobumi
