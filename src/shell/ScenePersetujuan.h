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
  // One name of the question.
  struct Slot {
    Sprite* name = nullptr;
    int animal = 0;
  };

  void init() override;
  void leave() override;

  void ask();
  void answer(int animal);
  void wrong();
  void newQuestion();

  // From left to right.
  std::array<Slot, 3> slots_;
  std::size_t answered_ = 0;
};

}  // namespace kobumi
