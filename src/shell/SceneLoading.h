// The title parade: a herd hops across a white stage in a cloud of dust ("debu"), the title bounces
// into place, and the main menu follows. It cannot be skipped.
#pragma once

#include "runtime/RuvoAudio.h"
#include "runtime/Screen.h"

namespace kobumi {

class SceneLoading final : public Screen {
 public:
  static ScenePtr scene();

 private:
  void init() override;
  void addDustLeader();
  void addHerd();
  void addTitle();

  // The canary and the monkey play up.
  void actioner();
  // Raises one more row of dust puffs.
  void debu1();
  static void finish();

  // The sounds: footsteps, elephant, horse, buffalo, rhinoceros (which keeps quiet in this parade),
  // the title's rise and the mascot's jingle.
  static void sLangkah() { playSound("sfx/langkah"); }
  static void sGajah() { playSound("sfx/hewan/gajah"); }
  static void sKuda() { playSound("sfx/hewan/kuda"); }
  static void sKerbau() { playSound("sfx/hewan/kerbau"); }
  static void sBadak() { playSound("sfx/hewan/badak"); }
  static void sTitle() { playSound("sfx/titleUp"); }
  static void playKobumi() { playSound(kJingle); }
  static constexpr std::string_view kJingle = "sfx/kobumi";

  Skeleton* canary_ = nullptr;
  Skeleton* monkey_ = nullptr;
  Sprite* dustLeader_ = nullptr;
  // Counts down, so that new dust rises behind the old.
  static constexpr int kFirstDustZOrder = 999999;
  static constexpr int kLowestDustZOrder = 999;
  int dustZOrder_ = kFirstDustZOrder;
};

}  // namespace kobumi
