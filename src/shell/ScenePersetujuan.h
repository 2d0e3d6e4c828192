// "Consent": the parental gate. It names three of five animals in writing, and lets through whoever
// taps them in that order. CustomVar::persetujuanPath says where it leads.
#pragma once

#include <array>

#include "shell/ForestScreen.h"

namespace kobumi {

class ScenePersetujuan final : public ForestScreen {
 public:
  // The destination code of the credits page; kBack leads to the parents' area.
  static constexpr int kToCredits = 1;

  static ScenePtr scene();

 private:
  enum Animal : int { Whale, Shark, Buffalo, Rhinoceros, Cow };

  // One name of the question.
  struct Slot {
    Sprite* name = nullptr;
    int animal = 0;
  };

  void init() override;
  void addButtons();
  void leave() override;

  void ButtonBendaPausCallback() { answer(Whale); }
  void ButtonBendaHiuCallback() { answer(Shark); }
  void ButtonBendaKerbauCallback() { answer(Buffalo); }
  void ButtonBendaBadakCallback() { answer(Rhinoceros); }
  void ButtonBendaSapiCallback() { answer(Cow); }

  void ask();
  void answer(Animal animal);
  void wrong();
  void newQuestion();

  // From left to right.
  std::array<Slot, 3> slots_;
  std::size_t answered_ = 0;
};

}  // namespace kobumi
