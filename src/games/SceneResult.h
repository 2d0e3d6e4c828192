// The screen that ends a game. It shows the score and keeps the best one, awards up to three stars,
// flies each to the saved star total, and only then offers Home and Replay.
#pragma once

#include <array>

#include "runtime/Screen.h"
#include "runtime/Stage.h"

namespace kobumi {

class SceneResult final : public Screen {
 public:
  static ScenePtr scene();

 private:
  struct Award {
    Sprite* star = nullptr;
    Particles* trail = nullptr;
  };

  void init() override;
  void addAwards();
  void addTrophy(Vec2 place);
  void addScores(bool scored);
  void addButtons();

  void playOpening() override;
  void afterOpening() override;
  // A star pops in, with its own sound, and its trail begins to glow.
  void hit(int award);
  void sHit1() { hit(0); }
  void sHit2() { hit(1); }
  void sHit3() { hit(2); }
  void sApplause();
  static void sBGM();
  // "Pujian" is praise.
  void sPujian();
  // "Bintang" is a star: one has reached the counter.
  void addBintang();
  void showButtons();

  void backPressed() override { ButtonReplayCallback(); }
  void ButtonHomeCallback();
  void ButtonReplayCallback();
  void choose(int destination);
  void playClosing() override;
  void leave() override;

  // In the order in which they are won.
  std::array<Award, 3> awards_;
  int starCount_ = 0;
  Sprite* trophy_ = nullptr;
  StarTotal starTotal_;
  std::array<Button*, 2> buttons_{};
  // Set once every star has been counted and saved; the screen cannot be left before.
  bool ready_ = false;
};

}  // namespace kobumi
