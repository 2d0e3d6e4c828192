#include "games/SceneGame2TangkapTelur.h"

namespace kobumi {

ScenePtr SceneGame2TangkapTelur::scene() {
  return present(std::make_shared<SceneGame2TangkapTelur>(), {.name = "SceneGame2TangkapTelur"});
}

void SceneGame2TangkapTelur::build() {
  HenHouse::build();
  arrows_ = {{{&addSprite(*this, "ButtonPrev1.png", atLeftEdge({57, 190}), 2), -7},
              {&addSprite(*this, "ButtonNext1.png", atRightEdge({967, 190}), 2), 7}}};
}

void SceneGame2TangkapTelur::afterOpening() {
  startPlay();
  scheduleUpdate();
}

void SceneGame2TangkapTelur::update() {
  if (held_ != nullptr) {
    const float from = basket->position().x;
    slideBasketTo(from + held_->stride);
    // Also over the last bit before an edge, or the eggs would creep out of the basket.
    const Vec2 moved{basket->position().x - from, 0};
    for (Sprite* egg : eggs) {
      if (egg->tag() == InTheBasket) egg->shift(moved);
    }
  }
  catchEggs();
}

void SceneGame2TangkapTelur::keep(Sprite& egg) {
  egg.setTag(InTheBasket);
  egg.setPosition(basket->position() + placeInBasket());
  tambah10(egg.position());
}

bool SceneGame2TangkapTelur::grab(Vec2 point) {
  const Arrow* arrow = arrowAt(point);
  if (arrow != nullptr) hold(arrow);
  return arrow != nullptr;
}

void SceneGame2TangkapTelur::letGo() {
  HenHouse::letGo();
  hold(nullptr);
}

const SceneGame2TangkapTelur::Arrow* SceneGame2TangkapTelur::arrowAt(Vec2 point) const {
  for (const Arrow& arrow : arrows_) {
    // At its full size, or a finger on its edge would lose it as it shrinks.
    const Size size = arrow.sprite->contentSize();
    if (Rect::at(arrow.sprite->position() - size.centre(), size).contains(point)) return &arrow;
  }
  return nullptr;
}

void SceneGame2TangkapTelur::hold(const Arrow* arrow) {
  held_ = arrow;
  for (const Arrow& each : arrows_) each.sprite->setScale(&each == held_ ? 0.85f : 1.0f);
}

}  // namespace kobumi
