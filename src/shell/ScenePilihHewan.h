// "Choose the animals": the child picks the land ("darat"), air ("udara") or sea ("laut") world, by
// its button or by its animals, or goes to the games ("permainan"). Every visit starts the worlds
// afresh.
#pragma once

#include <array>

#include "shell/ForestScreen.h"

namespace kobumi {

class ScenePilihHewan final : public ForestScreen {
 public:
  static ScenePtr scene();

 private:
  enum Destination : int { Land = 1, Air, Sea, Games };

  // The three animals over a world's button.
  struct Group {
    Destination world;
    Sprite* left;
    Sprite* right;
    Sprite* top;
  };

  void init() override;
  void addBackdrops();
  void addGroups();
  void addButtons();
  void afterOpening() override;
  // The spoken title.
  static void narasi();
  void leave() override;

  void ButtonHomeCallback() { closeByButton(kBack); }
  void ButtonHewanDaratCallback() { closeByButton(Land); }
  void ButtonHewanUdaraCallback() { closeByButton(Air); }
  void ButtonHewanLautCallback() { closeByButton(Sea); }
  void ButtonPermainanCallback() { closeByButton(Games); }

  void touchBegan(Vec2 point) override;
  // The animals pop away and back, and dance; then their world opens.
  void pick(const Group& group);

  std::array<Group, 3> groups_{};
};

}  // namespace kobumi
