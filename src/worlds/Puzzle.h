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
  Sprite& silhouette() const { return *puzzleSprites.front(); }
  Sprite& dot(std::size_t number) const { return *puzzleSprites[number]; }
  bool isComplete() const { return nextDot == puzzleSprites.size(); }
  bool hitsNextDot(Vec2 point) const { return dot(nextDot).boundingBox().contains(point); }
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
  // The silhouette and then the dots, so that a dot's index is its number.
  std::vector<Sprite*> puzzleSprites;
  // The number of the dot to be reached next.
  std::size_t nextDot = 1;
  // From the last dot reached to the finger.
  DrawNode* dragLine = nullptr;
  std::vector<DrawNode*> fixedLines;
  Button* buttonHome = nullptr;
  Button* buttonClose = nullptr;
};

}  // namespace kobumi
