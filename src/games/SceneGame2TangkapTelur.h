// "Catch the eggs", with two arrow buttons that move the basket, and no tutorial. No screen leads
// here.
#pragma once

#include <array>

#include "games/HenHouse.h"

namespace kobumi {

class SceneGame2TangkapTelur : public HenHouse {
 public:
  static ScenePtr scene();

  SceneGame2TangkapTelur() : HenHouse(1.5f, Start::AtOnce, 4.4f) {}

 private:
  struct Arrow {
    Sprite* sprite = nullptr;
    // How far it moves the basket in one step.
    float stride = 0;
  };

  void build() override;
  void afterOpening() override;
  void update() override;
  bool grab(Vec2 point) override;
  void dragTo(Vec2 point) override { hold(arrowAt(point)); }
  void letGo() override;
  void keep(Sprite& egg) override;

  // Null stands for neither.
  const Arrow* arrowAt(Vec2 point) const;
  void hold(const Arrow* arrow);

  std::array<Arrow, 2> arrows_;
  const Arrow* held_ = nullptr;
};

}  // namespace kobumi
