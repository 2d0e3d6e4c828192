// The bird-melody game. Some of five birds sing one after the other, and the child taps them in the
// same order. After a guided level, each of five levels wins a star; a wrong tap only brings a new
// melody.
#pragma once

#include <cstddef>
#include <vector>

#include "games/MiniGame.h"

namespace kobumi {

class SceneGame4Musik final : public MiniGame {
 public:
  static ScenePtr scene();

  SceneGame4Musik() : MiniGame({.id = CustomVar::MelodyGame}) {}

 private:
  void build() override;
  void addStar(Vec2 place);
  void addBird(std::size_t index);
  void playOpening() override;
  // "Narration".
  void narasi();
  void afterOpening() override;
  void playClosing() override;

  // Of the level being played.
  int melodyLength() const;
  // "Let us sing": draws a new melody and has it sung.
  void mariBernyanyi();
  // "Sound the bird": sings the next note, or hands over to the child.
  void bunyikanBurung();
  void sing(int bird, Action afterTheNote);
  void addBadge(int bird);

  void touchBegan(Vec2 point) override;
  void rightTap(int bird);
  void wrongTap();
  void pointAtBadge();

  // "Success, hooray, on to the next level".
  void berhasilHoreMariKitaLanjutkanKeTingkatSelanjutnya();
  void showParticle();
  void playEnding();

  std::vector<Skeleton*> birds;
  // One for each bird. They are never shown, and only keep the time of its notes.
  std::vector<Sprite*> noteTimers;
  std::vector<Sprite*> starSprites;
  Sprite* starPanel = nullptr;
  // Indexes of `birds`, all different.
  std::vector<int> melody;
  // The next note to sing or to tap.
  int notePos = 0;
  // Whether taps are judged. It is only ever set while `melody` has a note at `notePos`.
  bool listening = false;
  int starCount = 0;
  bool tutorial = true;
};

}  // namespace kobumi
