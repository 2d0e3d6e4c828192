// Plays a puzzle or a game properly. Like a child, it looks at the screen and has one finger, which
// moves no faster than a hand does.
#pragma once

#include <functional>
#include <optional>

#include "harness/App.h"

namespace kobumi::harness {

class Player {
 public:
  explicit Player(App& app) : app_(app) {}
  virtual ~Player() = default;

  // Stops as the screen is left; false when the game gets no further.
  bool playToTheEnd();
  // Stops sooner if the screen is left.
  void playFor(double seconds);

  // Looks and acts once, which takes one step or a few.
  virtual void takeTurn() = 0;

 protected:
  bool playUntil(const std::function<bool()>& done);

  // Each takes one step.
  void press(engine::Vec2 point);
  void rest();
  // Picks up the thing at `held`, again if the game has made it let go, and carries it a little.
  void carry(engine::Vec2 held, engine::Vec2 target);

  App& app_;

 private:
  std::optional<engine::Vec2> finger_;
};

}  // namespace kobumi::harness
