// The map from which the child picks a game. Five animated buttons stand in a landscape, where
// ships sail, music notes rise and a canary flies from perch to perch.
#pragma once

#include <vector>

#include "runtime/Screen.h"

namespace kobumi {

class SceneGameMap final : public Screen {
 public:
  static ScenePtr scene();

 private:
  struct GameButton {
    Sprite* sprite;
    int destination;
  };

  void init() override;
  void addShips();
  void addGameButtons();
  void playOpening() override;

  // "Kenari" is the canary: starts its next flight.
  void kenarier();
  void landCanary();
  // "Not" is a music note.
  void notSpawn();

  void touchBegan(Vec2 point) override;
  void backPressed() override { ButtonCloseCallback(); }
  void ButtonHomeCallback();
  void ButtonCloseCallback();
  void leave() override;

  std::vector<GameButton> gameButtons_;
  Sprite* canary_ = nullptr;
  int lastPerch_ = 0;
};

}  // namespace kobumi
