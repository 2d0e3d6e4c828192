/*
 * Builds a button that slides in from the right, with two items and a sign as its children, so
 * that they travel with it. Each item runs an endless sequence that ends by changing its picture
 * while it is scaled to 0. The item's tag is the only state: swapWare() flips it and derives the
 * next picture from it.
 */
#include "shell/StoreTeaser.h"

#include "promo/Badges.h"
#include "runtime/GlobalVar.h"
#include "runtime/RuvoRes.h"
#include "runtime/Stage.h"

namespace kobumi {
namespace {

// An item's tag says what it shows.
enum Ware : int { Shirt = 1, Book };

std::string pathOf(std::string_view picture) {
  return concat("internal/StoreButton/", picture, ".png");
}

// It grows and sways from its foot.
Sprite& addItem(Button& shop, std::string_view picture, float tilt) {
  const auto item = makeFileSprite(pathOf(picture));
  GlobalVar::addChildFromParent(item, shop, true);
  GlobalVar::setAnchor(*item, {0.5f, 0});
  item->setScale(0);
  item->setRotation(tilt);
  item->setTag(Shirt);
  return *item;
}

Action popUp() { return easeBackOut(scaleTo(0.5f, 1)); }

Action popAway() { return easeBackIn(scaleTo(0.5f, 0)); }

// Each swing is undone by the next, so the item keeps its tilt. Two rounds of 0.5 s take 1 s.
Action sway(float degrees) {
  return repeat(sequence(rotateBy(0.25f, degrees), rotateBy(0.25f, -degrees)), 2);
}

// The range letter is fixed for each item: the left one opens with ItemBajuB, then alternates
// between ItemBukuA and ItemBajuA.
Action swapWare(Sprite& item, char range) {
  return [&item, range] {
    item.setTag(item.tag() == Shirt ? Book : Shirt);
    const std::string picture = item.tag() == Shirt ? "ItemBaju" : "ItemBuku";
    RuvoRes::initSprite(item, pathOf(picture + range), true);
  };
}

// Both sequences last 4.5 s, which keeps the items in step: the right one rises 0.5 s after the
// left, both sway from 1.5 to 2.5 s, and the left one goes first. A changed delay must be balanced
// within its own sequence, or the two drift apart.
void addItems(Button& shop) {
  Sprite& left = addItem(shop, "ItemBajuB", -15);
  left.run(repeatForever(sequence(popUp(), delay(1), sway(-5), delay(1), popAway(), delay(0.5f),
                                  swapWare(left, 'A'))));

  Sprite& right = addItem(shop, "ItemBajuA", 15);
  right.run(repeatForever(sequence(delay(0.5f), popUp(), delay(0.5f), sway(5), delay(1.5f),
                                   popAway(), swapWare(right, 'B'))));
}

void addSign(Button& shop) {
  const bool english = GlobalVar::language == GlobalVar::English;
  const auto sign = makeFileSprite(pathOf(english ? "EN_PanelTokoDepan" : "PanelTokoDepan"));
  GlobalVar::addChildFromParent(sign, shop, 0, -25);
  sign->run(repeatForever(sequence(scaleTo(0.35f, 1.05f), scaleTo(0.35f, 1))));
}

}  // namespace

void addStoreTeaser(Menu& menu, Callback onTap) {
  Button& shop = menu.addChild(
      RuvoRes::createButton(pathOf("PanelToko"), std::move(onTap), RuvoRes::Centre, true));
  shop.setPosition(atRightEdge({1355, 582}));
  shop.run(easeSineOut(moveBy(1, {-400, 0})));
  addItems(shop);
  addSign(shop);
  addBadge(shop, kColourBadge, {0, 30});
}

}  // namespace kobumi
