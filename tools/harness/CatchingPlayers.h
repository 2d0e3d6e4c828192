// Players of the catching games. Like a child, each looks at the screen and has one finger, which
// moves no faster than a hand does. They pick the game up wherever it stands.
#pragma once

#include <functional>
#include <optional>

#include "harness/App.h"

namespace kobumi::harness {

class CatchingPlayer {
 public:
  explicit CatchingPlayer(App& app) : app_(app) {}
  virtual ~CatchingPlayer() = default;

  // Each is false when the game gets no further.
  // Stops as the panels begin to slide in, with the finger lifted.
  bool passTutorial();
  // Stops as the game's screen is left.
  bool playToTheEnd();

  // Looks and acts once, which takes one step or a few.
  virtual void takeTurn() = 0;

 protected:
  // Each takes one step.
  void press(engine::Vec2 point);
  void rest();
  // Picks up the thing at `held`, again if the game has made it let go, and carries it a little.
  void carry(engine::Vec2 held, engine::Vec2 target);

  App& app_;

 private:
  bool playUntil(const std::function<bool()>& done);

  std::optional<engine::Vec2> finger_;
};

class EggPlayer final : public CatchingPlayer {
 public:
  using CatchingPlayer::CatchingPlayer;
  void takeTurn() override;
};

class ArrowEggPlayer final : public CatchingPlayer {
 public:
  using CatchingPlayer::CatchingPlayer;
  void takeTurn() override;
};

class DragonflyPlayer final : public CatchingPlayer {
 public:
  using CatchingPlayer::CatchingPlayer;
  void takeTurn() override;
};

class FishPlayer final : public CatchingPlayer {
 public:
  using CatchingPlayer::CatchingPlayer;
  void takeTurn() override;
};

}  // namespace kobumi::harness
