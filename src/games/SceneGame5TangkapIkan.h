// "Catch the fish": a cannon throws a net wherever the child taps. Small sea animals score and big
// ones cost. The tutorial has a squid to catch, and then shows three animals to leave alone.
#pragma once

#include <vector>

#include "games/TimedGame.h"
#include "runtime/Stage.h"

namespace kobumi {

class SceneGame5TangkapIkan : public TimedGame {
 public:
  static ScenePtr scene();

  SceneGame5TangkapIkan() : TimedGame({CustomVar::FishGame, 2.5f}, Start::WithTutorial) {}

  // "Spawn a fish": one sea animal sets off across the screen.
  void spawnIkan();

 private:
  void build() override;
  void playOpening() override;
  void afterOpening() override;
  void timeUp() override;
  void playPlusSound() override;
  void playMinusSound() override;
  void touchBegan(Vec2 point) override;

  // "Narration"
  void narasi();
  // "Remove fish", and nets.
  void hapusIkan();
  // "Check for a catch", under each net that has just landed.
  void cekTangkap();

  void throwNet(Vec2 target, float distance);
  // The oldest that is still free, or null.
  Skeleton* animalUnder(const Sprite& net) const;
  void catchAnimal(Skeleton& animal, Sprite& net);

  void teachCatching();
  void teachSparing();

  // "Cannon"; its position is its pivot.
  Sprite* meriam = nullptr;
  // The "fish" that can be caught and the "nets" on the layer, oldest first.
  std::vector<Skeleton*> ikanList;
  std::vector<Sprite*> jaringList;
};

}  // namespace kobumi
