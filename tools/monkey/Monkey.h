// Does to the running app what a toddler does to a tablet: taps, drags and slaps it with several
// fingers, often within one step, presses the back key and sends it to the background. In between
// it plays properly for a moment, or it would never see the later stages of a puzzle or a game.
#pragma once

#include <array>
#include <optional>

#include "harness/App.h"
#include "monkey/Dice.h"

namespace kobumi::harness {

class Monkey {
 public:
  struct Temper {
    // Leaves the back key and the Home and Close buttons alone.
    bool patient = false;
    // Leaves every button alone, which keeps it on a menu.
    bool shy = false;
    // There are no pictures to play by.
    bool blind = false;
  };

  Monkey(App& app, Dice& dice, Temper temper) : app_(app), dice_(dice), temper_(temper) {}

  // Does one thing, which takes from no step at all to a few seconds.
  void takeTurn();
  void liftEveryFinger();

 private:
  void tap();
  void drum();
  void drag();
  void slap();
  void fidget();
  void pressBack();
  void sendAway();
  void stare();
  void playProperly();

  engine::Vec2 aim();
  int anyFinger() { return dice_.roll(0, static_cast<int>(fingers_.size()) - 1); }
  void land(int finger, engine::Vec2 point);
  void slide(int finger, engine::Vec2 point);
  void lift(int finger);
  void perhapsStep();

  App& app_;
  Dice& dice_;
  Temper temper_;
  // Where each is, while it is down.
  std::array<std::optional<engine::Vec2>, 4> fingers_;
};

// Where the topmost Home or Close button is, if one is to be seen.
std::optional<engine::Vec2> findWayOut();

}  // namespace kobumi::harness
