/*
 * Takes a touch from press to lift and shows its state in pictures. onTouchBegan() claims the
 * touch if isHitBy() accepts it, moves switch between the pressed and the resting look, and
 * lifting inside calls activate(). Button turns a look into the one sprite that is visible, while
 * Toggle passes looks on to its buttons.
 */
#include "engine/scene/Menu.h"

namespace engine {

MenuItem::MenuItem(Callback callback) : callback_(std::move(callback)) {
  setAnchor(kCentreAnchor);
  setCascadeColor(true);
  setCascadeOpacity(true);
}

void MenuItem::setEnabled(bool enabled) {
  enabled_ = enabled;
  showLook(restingLook());
}

void MenuItem::activate() {
  // The callback may remove this item or give it another callback.
  const auto self = shared_from_this();
  const Callback callback = callback_;
  callback(*self);
}

bool MenuItem::onTouchBegan(const Touch& touch) {
  if (!isHitBy(touch)) return false;
  showLook(Look::Pressed);
  return true;
}

void MenuItem::onTouchMoved(const Touch& touch) {
  showLook(isHitBy(touch) ? Look::Pressed : restingLook());
}

void MenuItem::onTouchEnded(const Touch& touch) {
  showLook(restingLook());
  if (isHitBy(touch)) activate();
}

void MenuItem::onTouchCancelled() { showLook(restingLook()); }

bool MenuItem::isHitBy(const Touch& touch) const {
  // Only a direct child of a menu is hit. The buttons inside a Toggle have the toggle as parent,
  // so they refuse the touch and leave it to the toggle.
  const auto* menu = dynamic_cast<const Menu*>(parent());
  // A node scaled to 0 has no inverse, so the determinant is tested before toLocal() needs one.
  return menu != nullptr && menu->isEnabled() && enabled_ && isShown() &&
         toScreen().determinant() != 0 && localBox().contains(toLocal(touch.location));
}

Button::Button(Images images, Callback callback) : MenuItem(std::move(callback)) {
  setImages(std::move(images));
}

void Button::setImages(Images images) {
  for (const auto& old : {images_.normal, images_.pressed, images_.disabled}) {
    if (old) old->removeFromParent();
  }
  images_ = std::move(images);
  // The other methods use the normal sprite without a null test, so an empty one stands in.
  if (!images_.normal) images_.normal = std::make_shared<Sprite>();
  for (const auto& image : {images_.normal, images_.pressed, images_.disabled}) {
    if (image) addChild(image).setAnchor({0, 0});
  }
  setContentSize(images_.normal->contentSize());
  Button::showLook(restingLook());
}

void Button::showLook(Look look) {
  const bool pressed = look == Look::Pressed && images_.pressed;
  const bool disabled = look == Look::Disabled && images_.disabled;
  images_.normal->setVisible(!pressed && !disabled);
  if (images_.pressed) images_.pressed->setVisible(pressed);
  if (images_.disabled) images_.disabled->setVisible(disabled);
}

Toggle::Toggle(std::vector<std::shared_ptr<Button>> states, Callback callback)
    : MenuItem(std::move(callback)), states_(std::move(states)) {
  // Buttons are anchored at their centres: one of 100 by 40 placed at (50, 20) has its lower left
  // corner on the toggle's.
  for (const auto& state : states_) addChild(state).setPosition(state->contentSize().centre());
  setSelectedIndex(0);
}

void Toggle::setSelectedIndex(int index) {
  selected_ = index;
  for (const auto& state : states_) state->setVisible(state == states_.at(index));
  setContentSize(states_.at(index)->contentSize());
}

void Toggle::activate() {
  // Moves on before the callback, which thus reads the new index; with three states, 2 is followed
  // by 0.
  setSelectedIndex((selected_ + 1) % static_cast<int>(states_.size()));
  MenuItem::activate();
}

void Toggle::showLook(Look look) {
  for (const auto& state : states_) state->showLook(look);
}

}  // namespace engine
