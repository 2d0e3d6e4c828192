/*
 * Keeps track of one finger and runs turns until a condition holds. The finger's last point
 * decides whether press() is a touch or a move, and whether rest() lifts it or just lets a step
 * pass.
 */
#include "harness/Player.h"

#include <algorithm>

namespace kobumi::harness {
namespace {

using engine::Vec2;

// Far longer than a tutorial and a game together.
constexpr double kPatience = 180;
// In points a step.
constexpr float kHandSpeed = 14;

}  // namespace

bool Player::playToTheEnd() {
  return playUntil([screen = App::screen()] { return App::screen() != screen; });
}

void Player::playFor(double seconds) {
  playUntil([this, screen = App::screen(), end = app_.time() + seconds] {
    return app_.time() >= end || App::screen() != screen;
  });
}

bool Player::playUntil(const std::function<bool()>& done) {
  // Only simulated time ends this loop, so each turn has to take at least a step.
  for (const double limit = app_.time() + kPatience; app_.time() < limit; takeTurn()) {
    if (done()) return true;
  }
  return false;
}

void Player::press(Vec2 point) {
  if (finger_) {
    app_.move(point);
  } else {
    app_.down(point);
  }
  finger_ = point;
}

void Player::rest() {
  if (finger_) {
    app_.up(*finger_);
  } else {
    app_.step();
  }
  finger_.reset();
}

void Player::carry(Vec2 held, Vec2 target) {
  if (!finger_) {
    // The thing is no longer under the finger: lift now, and the next call takes hold again.
    press(held);
  } else if ((held - *finger_).length() > 1) {
    rest();
  } else {
    const Vec2 way = target - held;
    // With 100 points to go it moves 14; with 10 the factor is 1 and it lands on the target.
    press(held + way * (kHandSpeed / std::max(kHandSpeed, way.length())));
  }
}

}  // namespace kobumi::harness
