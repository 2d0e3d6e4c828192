// Players of the catching games. They pick the game up wherever it stands.
#pragma once

#include "harness/Player.h"

namespace kobumi::harness {

class CatchingPlayer : public Player {
 public:
  using Player::Player;

  // Stops as the panels begin to slide in, with the finger lifted; false if they never do.
  bool passTutorial();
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
