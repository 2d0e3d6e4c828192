// Who lives in the main menu: the canary ("burung") with the apple ("apel") that it knocks down,
// the starfish ("bintang"), the mascot Kobumi, and a rabbit ("kelinci") that stays hidden. Each
// reacts to a tap, and ignores further taps until it has finished.
#pragma once

#include "runtime/Vocabulary.h"

namespace kobumi {

class MenuCharacters {
 public:
  void addTo(Node& screen);

  // Starts every character that the point hits. The starfish cannot be reached through `cover`.
  void tap(Vec2 point, const Rect& cover);

  // The starfish's wander, which the screen calls for every kWanderInterval seconds.
  void animasiBintang();
  static constexpr float kWanderInterval = 7;

 private:
  void startStarfishJump();
  void actionBintang();
  void startCanaryFlight();
  void apelHit();
  void startRabbitHop();
  void actionKelinci();
  void startMascotWave();

  Skeleton* skeletonBurung = nullptr;
  Skeleton* skeletonKelinci = nullptr;
  Skeleton* skeletonBintang = nullptr;
  Skeleton* skeletonKobumi = nullptr;
  Sprite* spriteApel = nullptr;

  // Set while the character is busy.
  bool clickBurung = false;
  bool clickKelinci = false;
  bool clickBintang = false;
  bool clickKobumi = false;
  // The last wander's number, from 1.
  int lastAnimasiBintang = 0;
};

}  // namespace kobumi
