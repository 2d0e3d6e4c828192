// Buttons. An item takes touches while it is a shown, enabled child of an enabled menu, and fires
// when the finger that pressed it is lifted inside it.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {

class Menu : public Layer {
 public:
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

 private:
  bool enabled_ = true;
};

class MenuItem : public Node {
 public:
  enum class Look { Normal, Pressed, Disabled };

  explicit MenuItem(Callback callback);

  void setCallback(Callback callback) { callback_ = std::move(callback); }
  void setEnabled(bool enabled);
  // Does what a tap does.
  virtual void activate();
  virtual void showLook(Look look) = 0;

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled() override;

 protected:
  Look restingLook() const { return enabled_ ? Look::Normal : Look::Disabled; }

 private:
  bool isHitBy(const Touch& touch) const;

  Callback callback_;
  bool enabled_ = true;
};

// An item with a picture for each look. It is as large as the normal one, and the pictures are
// placed by their lower left corners. The normal picture stands in for one that is null.
class Button : public MenuItem {
 public:
  struct Images {
    std::shared_ptr<Sprite> normal;
    std::shared_ptr<Sprite> pressed;
    std::shared_ptr<Sprite> disabled;
  };

  explicit Button(Images images, Callback callback = {});

  const Images& images() const { return images_; }
  void setImages(Images images);
  void showLook(Look look) override;

 private:
  Images images_;
};

// Shows one of its buttons; a tap moves on to the next and then calls back.
class Toggle : public MenuItem {
 public:
  Toggle(std::vector<std::shared_ptr<Button>> states, Callback callback);

  int selectedIndex() const { return selected_; }
  // Does not call back.
  void setSelectedIndex(int index);
  void activate() override;
  void showLook(Look look) override;

 private:
  std::vector<std::shared_ptr<Button>> states_;
  int selected_ = 0;
};

}  // namespace engine
