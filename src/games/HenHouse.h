// What both egg games are: five pigeons on a perch lay eggs ever faster, and a basket on the ground
// catches them before they break. The games differ in how the basket is moved.
#pragma once

#include <array>
#include <vector>

#include "games/TimedGame.h"
#include "runtime/Stage.h"

namespace kobumi {

class HenHouse : public TimedGame {
 protected:
  // An egg's tag.
  enum EggState : int { InTheAir = 1, Used, InTheBasket };

  static constexpr std::string_view kEggImage = "SceneGame2TangkapTelur/TelurDara.png";

  // `narrationSeconds` is the time from the spoken instruction to afterOpening().
  HenHouse(float homeDelay, Start start, float narrationSeconds)
      : TimedGame({CustomVar::EggGame, homeDelay}, start), narrationSeconds_(narrationSeconds) {}

  void build() override;
  void startPlay();

  // A new egg, too small to see, under a pigeon that did not lay the last one.
  Sprite& layEgg();
  // Stops at the edges of the yard.
  void slideBasketTo(float x);
  // Stops each egg that is falling into the basket, and hands it to keep().
  void catchEggs();
  virtual void keep(Sprite& egg) = 0;
  // Somewhere on the heap, counted from the basket's centre.
  static Vec2 placeInBasket();

  Sprite* basket = nullptr;
  // In the order of laying.
  std::vector<Sprite*> eggs;

 private:
  void playOpening() override;
  void playPlusSound() override;
  void addPigeons();
  // "Narration"
  void narasi();
  // Lets a pigeon, still until now, begin to move.
  void actioner(std::size_t pigeon);
  // "Lay an egg"; "layer", who keeps them coming; "break eggs"; "remove eggs".
  void bertelur();
  void penelur();
  void pecahTelur();
  void hapusTelur() { removeHidden(eggs); }

  float narrationSeconds_;
  std::array<Skeleton*, 5> pigeons_{};
  int lastPigeon = 0;
  float layInterval = 3.75f;
};

}  // namespace kobumi
