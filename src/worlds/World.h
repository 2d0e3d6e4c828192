// A strip of pages on which a habitat's animals stand. An animal is a silhouette, which leads to
// its puzzle, until that is solved; from then on it is alive, and a tap makes it move, call and say
// its name.
#pragma once

#include <cstddef>
#include <vector>

#include "worlds/HabitatScreen.h"

namespace kobumi {

class World : public HabitatScreen {
 protected:
  using HabitatScreen::HabitatScreen;

 private:
  enum Destination : int { ToChooser, ToPuzzle };

  // An animal in both its forms, of which one is shown.
  struct Resident {
    const Animal& animal;
    Sprite& silhouette;
    Skeleton& skeleton;
    // It takes no tap while it reacts to one.
    bool busy = false;
  };

  void init() override;
  void addDecoration(const Decoration& decoration, int onPage);
  void addResident(const Animal& animal);
  void copyDecorations();
  void addButtons();
  void restorePage();
  void raiseSilhouettes();

  void playOpening() override;
  // "Narration": asks the child to find the animals.
  void narasi();
  // "Leaf in the wind"
  void daunAngin();
  // "Bubbles"
  void gelembungs();

  void touchBegan(Vec2 point) override;
  // "Click", "say the name" and the end of the busy time, for the resident of that index.
  void klik(std::size_t index);
  void sNama(std::size_t index) const { sayName(residents[index].animal); }
  void idle(std::size_t index) { residents[index].busy = false; }

  void ButtonNextCallback() { turnPage(1, *buttonNext, *buttonPrev); }
  void ButtonPrevCallback() { turnPage(-1, *buttonPrev, *buttonNext); }
  void turnPage(int step, Button& onward, Button& back);
  bool hasPage(int number) const { return number >= 0 && number < habitat.pages; }

  void ButtonHomeCallback();
  void backPressed() override { ButtonHomeCallback(); }
  void leave() override;

  std::vector<Resident> residents;
  // All that slides with the pages.
  std::vector<Node*> pageNodes;
  int page = 0;
  Button* buttonHome = nullptr;
  Button* buttonNext = nullptr;
  Button* buttonPrev = nullptr;
};

}  // namespace kobumi
