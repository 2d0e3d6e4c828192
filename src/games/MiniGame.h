// The frame around every game: the banner, a Home button that fades in after a while, and the two
// ways out, back to the game map and on to the result screen.
#pragma once

#include <optional>

#include "runtime/CustomVar.h"
#include "runtime/Screen.h"

namespace kobumi {

class MiniGame : public Screen {
 protected:
  // The codes of `nextScene`.
  enum Destination : int { ToGameMap, ToResult };

  struct Frame {
    // None for a game that never reaches the result screen.
    std::optional<CustomVar::GameId> id;
    // The seconds before Home begins to fade in.
    float homeDelay = 1.5f;
  };

  explicit MiniGame(const Frame& frame) : frame_(frame) {}

  // Adds the game's own nodes.
  virtual void build() = 0;
  // For a game that has more buttons than Home.
  virtual void addButtons(Menu& /*menu*/) {}

 private:
  void init() final;
  void leave() final;
  void backPressed() final { ButtonHomeCallback(); }
  void ButtonHomeCallback();

  Frame frame_;
  Button* home_ = nullptr;
};

}  // namespace kobumi
