// "Catch the dragonflies": the child drags a hand net among dragonflies, which score, and
// butterflies, which cost. The tutorial has one of each, to catch and to get out of the way of.
#pragma once

#include <vector>

#include "games/TimedGame.h"
#include "runtime/Stage.h"

namespace kobumi {

class SceneGame3TangkapCapung : public TimedGame {
 public:
  static ScenePtr scene();

  SceneGame3TangkapCapung() : TimedGame({CustomVar::DragonflyGame, 2.5f}, Start::WithTutorial) {}

  // "Spawn an animal": one insect sets off across the screen.
  void spawnHewan();

 private:
  // An insect's tag.
  enum Insect : int { Dragonfly = 1, Butterfly, Spent };

  void build() override;
  void playOpening() override;
  void afterOpening() override;
  void playPlusSound() override;
  bool grab(Vec2 point) override;
  void dragTo(Vec2 point) override;

  // "Narration"
  void narasi();
  void narasiAdd() { afterOpening(); }
  void startPlay();
  // "Remove animals"
  void hapusHewan() { removeHidden(hewanList); }
  // "Check for a catch": a net at rest gets what flies into its mouth.
  void cekTangkap();

  // It faces right.
  Skeleton& addInsect(Insect kind, Vec2 position);
  void turnNet(bool toTheRight);
  bool isInHoop(const Skeleton& insect) const;
  void catchInsect(Skeleton& insect);
  static void spend(Node& insect);

  Skeleton& flyInAndHover(Insect kind, float height, float seconds, float distance,
                          Callback arrived);
  void showDrag(std::string_view name, float size, Vec2 target);
  void teachCatching();
  void teachDodging();
  void finishTutorial();

  // "Back net", the pole and its ring, and "front net", the bag.
  Sprite* jaringBelakang = nullptr;
  Sprite* jaringDepan = nullptr;
  // Every insect on the layer, oldest first.
  std::vector<Skeleton*> hewanList;
  float lastNetX = 0;
  // The net's height when it caught the tutorial's dragonfly.
  int catchY = -1;
};

}  // namespace kobumi
