// Plays the bird-melody game by ear: it goes by the sounds that the recorder holds, and follows the
// numbered badges while there are any. It picks the game up wherever it stands.
#pragma once

#include <string>
#include <vector>

#include "harness/Player.h"

namespace kobumi::harness {

class MelodyPlayer final : public Player {
 public:
  using Player::Player;

  void takeTurn() override;

  // The birds still to be tapped, in order, by names such as "kenari". Empty until it is the
  // child's turn.
  std::vector<std::string> birdsToTap() const;
  void tapBird(const std::string& bird);
};

}  // namespace kobumi::harness
