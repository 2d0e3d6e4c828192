// "Catch the eggs", by dragging the basket. In the tutorial one egg waits in the air until the
// basket is brought under it.
#pragma once

#include "games/HenHouse.h"

namespace kobumi {

class SceneGame2TangkapTelurDrag : public HenHouse {
 public:
  static ScenePtr scene();

  SceneGame2TangkapTelurDrag() : HenHouse(3.5f, Start::WithTutorial, 2.4f) {}

 private:
  void afterOpening() override;
  void update() override;
  bool grab(Vec2 point) override { return basket->boundingBox().contains(point); }
  void dragTo(Vec2 point) override { slideBasketTo(point.x); }
  void keep(Sprite& egg) override;

  void layTutorialEgg();
  void showHints(Vec2 egg);
  void dropTutorialEggIfOverBasket();
  void finishTutorial();
};

}  // namespace kobumi
