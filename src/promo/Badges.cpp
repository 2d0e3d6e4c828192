#include "promo/Badges.h"

#include "runtime/GlobalVar.h"
#include "runtime/Stage.h"

namespace kobumi {

Sprite& addBadge(Node& control, std::string_view badge, Vec2 offset) {
  const auto sprite = makeFileSprite(badge);
  sprite->setScale(0.75f);
  GlobalVar::addChildFromParent(sprite, control, offset.x, offset.y);
  return *sprite;
}

void addCornerBadge(Node& control, std::string_view badge, BadgeSide side) {
  Sprite& sprite = addBadge(control, badge, {});
  const Vec2 room = control.contentSize().centre() - sprite.contentSize().centre() * sprite.scale();
  sprite.shift({side == BadgeSide::Left ? -room.x : room.x, room.y});
}

}  // namespace kobumi
