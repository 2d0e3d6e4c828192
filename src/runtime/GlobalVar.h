// The screen's metrics, the content language, and small helpers for labels, anchors and children.
#pragma once

#include <span>
#include <string>

#include "runtime/GlobalVarJni.h"
#include "runtime/Vocabulary.h"

namespace kobumi {

class GlobalVar : public GlobalVarJni {
 public:
  enum Language : int { Indonesian, English };

  // Restores the values at load.
  static void reset();

  // Silences the app and ends it.
  static void jniExitApp();

  // Pads with zeros to 1 to 4 digits; any other count leaves the label as it is.
  static void setLabelWithValue(Label& label, int value, int digits);
  // "01:00"
  static void setLabelTimer(Label& label, int seconds);

  // Changes the anchor without moving the node on screen.
  static void setAnchor(Node& node, Vec2 anchor);

  // The parent adds the child, whose position then counts from the parent's centre, or, when not
  // `centred`, from the grandparent's origin.
  static void addChildFromParent(const std::shared_ptr<Node>& child, Node& parent, bool centred);
  static void addChildFromParent(const std::shared_ptr<Node>& child, Node& parent, int zOrder);
  static void addChildFromParent(const std::shared_ptr<Node>& child, Node& parent, float dx,
                                 float dy);

  // Puts an overlay on each of a button's three images: at (dx, dy) from its centre, or, with
  // `convert`, where the overlay's position lies in the button's parent. The shorter forms make the
  // copies for the pressed and disabled images.
  static void addChildNodeToButton(const std::shared_ptr<Node>& normal,
                                   const std::shared_ptr<Node>& pressed,
                                   const std::shared_ptr<Node>& disabled, Button& button,
                                   bool convert, float dx, float dy);
  static void addChildNodeToButton(const std::shared_ptr<Sprite>& sprite, Button& button,
                                   bool convert, float dx, float dy);
  static void addChildNodeToButton(const std::shared_ptr<Label>& label, Button& button,
                                   bool convert, float dx, float dy);

  // Stops the actions and schedules of a layer and of its direct children.
  static void layerCleanup(Node& layer);

  static Rect cloneBoundingBoxWithScale(const Node& node, float scale);
  static Rect cloneBoundingBoxWithScale(const Node& node, float scaleX, float scaleY, float offsetX,
                                        float offsetY);

  static void shuffle(std::span<int> values);
  static int getRandom(int low, int high);
  // A random "huruf" (letter); 0 is "A".
  static std::string getRandomHuruf(int low, int high);

  // The visible area, in points.
  static inline Vec2 winSize;
  // Where the 1024 x 768 design area starts in it.
  static inline Vec2 relativeSize;
  static inline int language = Indonesian;
};

}  // namespace kobumi
