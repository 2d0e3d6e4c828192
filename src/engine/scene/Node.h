// A member of the scene graph. A node owns its children, is placed in its parent's space (which
// starts at the lower left corner of the parent's content box), and runs actions and schedules
// while it is part of the running scene. Nodes are always made by std::make_shared.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/actions/Action.h"
#include "engine/scene/Changes.h"

namespace engine {

class DrawList;

struct Touch {
  // The same from a finger's landing to its lifting.
  std::int64_t id = 0;
  // In points of the visible area.
  Vec2 location;
};

enum class Key { Back = 6 };

class Node : public std::enable_shared_from_this<Node> {
 public:
  static constexpr int kNoTag = -1;

  Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // Place and shape. The anchor is the share of the content size that lies on the position.

  Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { change(position_, position); }
  void shift(Vec2 distance) { change(position_, position_ + distance); }
  Vec2 scale() const { return scale_; }
  void setScale(Vec2 scale) { change(scale_, scale); }
  void setScale(float scale) { change(scale_, {scale, scale}); }
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { change(rotation_, degrees); }
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor) { change(anchor_, anchor); }
  Size contentSize() const { return contentSize_; }
  void setContentSize(Size size) { change(contentSize_, size); }

  Transform toParent() const;
  Transform toScreen() const;
  Vec2 toLocal(Vec2 screenPoint) const { return toScreen().inverse()(screenPoint); }
  // What the node covers, in its own space and in its parent's.
  virtual Rect localBox() const { return Rect::at({}, contentSize_); }
  Rect boundingBox() const { return toParent()(localBox()); }

  // Look. Colour and opacity reach the children only where cascading is switched on.

  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { change(visible_, visible); }
  // False when the node or any ancestor is hidden.
  bool isShown() const { return visible_ && (parent_ == nullptr || parent_->isShown()); }
  Rgb color() const { return color_; }
  void setColor(Rgb color) { change(color_, color); }
  std::uint8_t opacity() const { return opacity_; }
  void setOpacity(std::uint8_t opacity) { change(opacity_, opacity); }
  void setCascadeColor(bool on) { change(cascadesColor_, on); }
  void setCascadeOpacity(bool on) { change(cascadesOpacity_, on); }
  // Colour and opacity together with what cascades from above.
  Tint shownTint() const;

  // Family. Children are drawn by z-order, then in the order of adding; those with a negative
  // z-order lie behind their parent.

  template <std::derived_from<Node> Child>
  Child& addChild(const std::shared_ptr<Child>& child, int zOrder = 0) {
    adopt(child, zOrder);
    return *child;
  }
  // Also stops the actions and schedules of the node and of all below it.
  void removeFromParent();
  Node* parent() const { return parent_; }
  const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
  // The first such child, or null.
  Node* childByName(std::string_view name) const;
  Node* childByTag(int tag) const;
  int zOrder() const { return zOrder_; }
  void setZOrder(int zOrder);
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  const std::string& name() const { return name_; }
  void setName(std::string_view name) { name_ = name; }

  // Calls `visit` for this node and all below it in drawing order. It must not change the family.
  template <class Visit>
  void forEachInOrder(const Visit& visit) {
    inOrder([&] { visit(*this); }, [&](Node& child) { child.forEachInOrder(visit); });
  }

  // Time. Any callback may stop actions, remove nodes (its own too) or change the scene.

  void run(Action action, int tag = kNoTag);
  void stopAction(int tag);
  void stopAllActions();
  bool hasRunningActions() const;

  // Calls `callback` every `interval` seconds, first after one interval. A name that is scheduled
  // already keeps its schedule.
  void schedule(std::string_view name, float interval, Callback callback);
  // Calls update() every step, after the actions.
  void scheduleUpdate();
  void unscheduleUpdate();
  void unscheduleAll();

  // Input. The topmost node is asked first; the one that returns true gets the rest of the touch.

  virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
  virtual void onTouchMoved(const Touch& /*touch*/) {}
  virtual void onTouchEnded(const Touch& /*touch*/) {}
  // The scene changed, or the app went away, under the finger.
  virtual void onTouchCancelled() {}
  virtual void onKeyPressed(Key /*key*/) {}

  // Adds this node and all below it to the frame, unless it is hidden.
  void render(DrawList& list, const Transform& parentToScreen, const Tint& inherited = {});

 protected:
  // Sets a field on which the picture depends, and tells when that changes it.
  template <class Value>
  static void change(Value& field, Value value) {
    if (field == value) return;
    field = std::move(value);
    noteChange();
  }

  virtual void update() {}
  // For nodes that move by themselves. Runs every step, and must not change the family.
  virtual void animate(float /*seconds*/) {}
  virtual void draw(DrawList& /*list*/, const Transform& /*toScreen*/, const Tint& /*tint*/) {}

 private:
  friend class Scheduler;

  // An action or a schedule under way.
  struct Job {
    enum class Kind { Action, Schedule };

    Kind kind;
    Action action;
    int tag = kNoTag;
    std::string name;
    std::uint64_t order = 0;
    bool stopped = false;
  };

  template <class Self, class Child>
  void inOrder(const Self& self, const Child& child) {
    auto next = children_.begin();
    for (; next != children_.end() && (*next)->zOrder_ < 0; ++next) child(**next);
    self();
    for (; next != children_.end(); ++next) child(**next);
  }

  void adopt(std::shared_ptr<Node> child, int zOrder);
  void insertInOrder(std::shared_ptr<Node> child);
  Tint passedOn(const Tint& tint) const;
  void start(Job job);
  void stopJobs(const std::function<bool(const Job&)>& matches);

  Vec2 position_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  Vec2 anchor_;
  Size contentSize_;
  Rgb color_ = kWhite;
  std::uint8_t opacity_ = kOpaque;
  bool visible_ = true;
  bool cascadesColor_ = false;
  bool cascadesOpacity_ = false;
  int zOrder_ = 0;
  int tag_ = kNoTag;
  std::uint64_t arrival_ = 0;
  // Tells its quads from those of the other nodes, from frame to frame.
  std::uint64_t serial_;
  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::shared_ptr<Node>> children_;
  std::vector<std::shared_ptr<Job>> jobs_;
};

inline constexpr Vec2 kCentreAnchor{0.5f, 0.5f};

// The root of what is shown. Its name says which screen it is.
class Scene : public Node {};

}  // namespace engine
