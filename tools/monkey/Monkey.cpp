/*
 * Turns dice rolls into touches, key presses and waits on the running app. Each turn picks one act
 * by weight, and its touches reach the director through land, slide and lift, which keep fingers_
 * matching what the app has been told; a finger may stay down from one turn to the next. The
 * random choices made here come from dice_, so adding, removing or reordering a draw changes what
 * a seed does from there on.
 */
#include "monkey/Monkey.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "harness/Players.h"
#include "harness/Sight.h"
#include "runtime/RavorodoVarivovListener.h"

namespace kobumi::harness {
namespace {

using namespace engine;

Rect visibleArea() { return Rect::at({}, view().visibleSize()); }

bool isInView(const Sight& sight) {
  return sight.visible && sight.box.width > 0 && visibleArea().contains(sight.box.centre());
}

bool isWayOut(const Sight& sight) {
  return isInView(sight) && (sight.image.find("ButtonHome") != std::string::npos ||
                             sight.image.find("ButtonClose") != std::string::npos);
}

}  // namespace

std::optional<Vec2> findWayOut() {
  const std::vector<Sight> sights = lookAtScene();
  // Searched backwards, as what is drawn last lies on top.
  const auto topmost = std::ranges::find_if(sights.rbegin(), sights.rend(), isWayOut);
  return topmost == sights.rend() ? std::nullopt : std::optional(topmost->box.centre());
}

void Monkey::takeTurn() {
  struct Habit {
    int percent;
    void (Monkey::*act)();
  };
  // The percentages must add up to 100: with less, the highest rolls would do nothing. A roll of
  // 40 drops to 10 after tap, 4 after drum and -11 at drag, so drag is done.
  static constexpr auto kHabits = std::to_array<Habit>({
      {30, &Monkey::tap},
      {6, &Monkey::drum},
      {15, &Monkey::drag},
      {8, &Monkey::slap},
      {20, &Monkey::fidget},
      {3, &Monkey::pressBack},
      {3, &Monkey::sendAway},
      {10, &Monkey::stare},
      {5, &Monkey::playProperly},
  });
  int roll = dice_.roll(1, 100);
  for (const Habit& habit : kHabits) {
    roll -= habit.percent;
    if (roll <= 0) return (this->*habit.act)();
  }
}

void Monkey::liftEveryFinger() {
  for (int finger = 0; finger < std::ssize(fingers_); ++finger) lift(finger);
}

void Monkey::tap() {
  const int finger = anyFinger();
  land(finger, aim());
  perhapsStep();
  lift(finger);
  perhapsStep();
}

void Monkey::drum() {
  const Vec2 point = aim();
  for (int beats = dice_.roll(2, 8); beats > 0; --beats) {
    const int finger = anyFinger();
    land(finger, point);
    lift(finger);
    app_.wait(dice_.between(0, 0.15f));
  }
}

void Monkey::drag() {
  const int finger = anyFinger();
  // A finger left down by an earlier turn drags on from where it is.
  if (!fingers_[finger]) land(finger, aim());
  const Vec2 target = aim();
  for (int moves = dice_.roll(1, 40); moves > 0; --moves) {
    const Vec2 from = fingers_[finger].value_or(target);
    // Dividing the distance left by the moves left gives even steps: from 0 to 100 in four moves,
    // 25, 50, 75 and 100. The last move ends on the target.
    slide(finger, from + (target - from) / static_cast<float>(moves));
    perhapsStep();
  }
  if (!dice_.oneIn(3)) lift(finger);
}

// Several buttons can fire within one step.
void Monkey::slap() {
  for (int finger = 0; finger < std::ssize(fingers_); ++finger) land(finger, aim());
  perhapsStep();
  liftEveryFinger();
}

// A finger that lands while it is down was lifted unseen.
void Monkey::fidget() {
  const int finger = anyFinger();
  switch (dice_.roll(1, 3)) {
    case 1:
      land(finger, aim());
      break;
    case 2:
      slide(finger, aim());
      break;
    default:
      lift(finger);
  }
  perhapsStep();
}

void Monkey::pressBack() {
  if (temper_.patient) return;
  for (int presses = dice_.roll(1, 3); presses > 0; --presses) {
    director().keyPressed(Key::Back);
    perhapsStep();
  }
}

// The app hears of it from the engine, from the Java part, or from both.
void Monkey::sendAway() {
  // A 1 tells only the Java part, a 2 only the engine and a 3 both. The same roll decides the
  // return, so whichever heard of the pause hears of the resume.
  const int told = dice_.roll(1, 3);
  if (told != 1) app_.background();
  if (told != 2) RavorodoVarivovListener::onAppPaused();
  for (int events = dice_.roll(0, 3); events > 0; --events) fidget();
  if (told != 1) app_.foreground();
  if (told != 2) RavorodoVarivovListener::onAppResumed();
  perhapsStep();
}

void Monkey::stare() { app_.wait(dice_.between(0, dice_.oneIn(4) ? 5 : 1)); }

void Monkey::playProperly() {
  if (temper_.blind) return;
  if (const auto player = playerOfScreen(app_)) player->playFor(dice_.between(0, 10));
}

// At a button, at any thing, or anywhere, the bars around the picture included.
Vec2 Monkey::aim() {
  const std::vector<Sight> sights = lookAtScene();
  const bool atButton = dice_.oneIn(3);
  std::vector<Rect> boxes;
  for (const Sight& sight : sights) {
    const bool isButton = sight.type == "button";
    const bool isThing = sight.type == "sprite" || sight.type == "skeleton";
    if (isInView(sight) && (atButton ? isButton : isThing)) boxes.push_back(sight.box);
  }

  const Rect area = visibleArea();
  // The wide box reaches 100 points past each edge, and also serves when nothing suitable is in
  // view.
  const Rect box = boxes.empty() || dice_.oneIn(4)
                       ? Rect{-100, -100, area.width + 200, area.height + 200}
                       : dice_.pick(boxes);
  const Vec2 point = dice_.oneIn(3)
                         ? box.centre()
                         : Vec2{dice_.between(box.x, box.right()), dice_.between(box.y, box.top())};
  const auto isSpared = [&](const Sight& sight) {
    // A shy monkey keeps off the boxes of hidden buttons too, as only isWayOut checks the view.
    return sight.box.contains(point) &&
           ((temper_.patient && isWayOut(sight)) || (temper_.shy && sight.type == "button"));
  };
  // Starts over with fresh draws; the one in four chance of aiming anywhere lets it get away from
  // a spared button.
  return std::ranges::any_of(sights, isSpared) ? aim() : point;
}

void Monkey::land(int finger, Vec2 point) {
  fingers_[finger] = point;
  director().touchBegan({finger, point});
}

void Monkey::slide(int finger, Vec2 point) {
  if (!fingers_[finger]) return;
  fingers_[finger] = point;
  director().touchMoved({finger, point});
}

void Monkey::lift(int finger) {
  // The finger is cleared before the director is told, and one that is not down sends nothing.
  if (const auto point = std::exchange(fingers_[finger], {})) {
    director().touchEnded({finger, *point});
  }
}

void Monkey::perhapsStep() {
  // Steps two times in three; otherwise the next event can fall within the same step.
  if (!dice_.oneIn(3)) app_.step();
}

}  // namespace kobumi::harness
