// Connect the dots: the child drags a finger along the numbered dots round the chosen animal's
// silhouette, hears each number, and sees the animal come alive.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/DrawNode.h"
#include "worlds/HabitatScreen.h"

namespace kobumi {

class Puzzle : public HabitatScreen {
 protected:
  // Whether CustomVar::HewanPilih is an animal of the habitat; logs it when it is not.
  static bool checkChoice(const Habitat& content);

  // The choice must have been checked.
  explicit Puzzle(const Habitat& content);

 private:
  enum Destination : int { ToMenu, ToWorld };

  void init() override;
  void addDots();
  void addButtons();

  void playOpening() override;
  // "Narration": the two sentences that explain the first puzzle.
  void narasi();
  void narasiAdd();
  void afterOpening() override;

  void touchBegan(Vec2 point) override;
  void touchMoved(Vec2 point) override;
  bool isComplete() const { return reached == dots.size(); }
  bool hitsNextDot(Vec2 point) const { return dots[reached]->boundingBox().contains(point); }
  void pulseNextDot();
  void reachNextDot();
  void fixLine(const Sprite& from, const Sprite& to);

  void complete();
  void clearLine();
  // "Show the animal", "say the animal's name" and "sound the animal".
  void showHewan();
  void sNamaHewan();
  void sHewan();

  void ButtonHomeCallback() { closeWithClick(ToMenu); }
  void ButtonCloseCallback() { closeWithClick(ToWorld); }
  void backPressed() override { ButtonCloseCallback(); }
  void leave() override;

  const std::size_t animalIndex;
  const Animal& animal;
  Skeleton* skeleton = nullptr;
  Sprite* silhouette = nullptr;
  // In the order of their numbers.
  std::vector<Sprite*> dots;
  // How many of them the child has reached.
  std::size_t reached = 0;
  // From the last dot reached to the finger.
  DrawNode* dragLine = nullptr;
  std::vector<DrawNode*> fixedLines;
  Button* buttonHome = nullptr;
  Button* buttonClose = nullptr;
};

}  // namespace kobumi
