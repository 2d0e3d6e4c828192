// Who lives in the main menu: the canary ("burung") with the apple ("apel") that it knocks down,
// the starfish ("bintang"), the mascot Kobumi, and a rabbit ("kelinci") that stays hidden. Each
// reacts to a tap, and ignores further taps until it has finished.
#pragma once

#include "runtime/Vocabulary.h"

namespace kobumi {

class MenuCharacters {
 public:
  void addTo(Node& screen);
  void hideCanary();

  // Starts every character that the point hits. The starfish cannot be reached through `cover`.
  void tap(Vec2 point, const Rect& cover);

  // The starfish's wander, which the screen calls for every kWanderInterval seconds.
  void animasiBintang();
  static constexpr float kWanderInterval = 7;

 private:
  // For each character: its timeline, the animation played on the way, and the end of its busy
  // time.
  void startStarfishJump();
  void actionBintang();
  void unclickBintang() { clickBintang = false; }

  void startCanaryFlight();
  void actionBurung();
  void apelHit();
  void unclickBurung() { clickBurung = false; }

  void startRabbitHop();
  void actionKelinci();
  void unclickKelinci() { clickKelinci = false; }

  void startMascotWave();
  void actionKobumi();
  void unclickKobumi() { clickKobumi = false; }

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
