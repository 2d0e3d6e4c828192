/*
 * Keeps a tree of nodes, draws it and holds the actions and schedules of each node as one list of
 * jobs. Transforms and tints combine from the root down, in render() and equally in toScreen() and
 * shownTint(), which climb through parent_. Each list of children stays sorted by z-order and then
 * arrival, as insertInOrder() needs for its search. Jobs come in through start() and are dropped
 * through stopJobs().
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr std::string_view kUpdateSchedule = "update";

// Numbers children and jobs in the order in which they come.
std::uint64_t nextTicket() {
  static std::uint64_t tickets = 0;
  return ++tickets;
}

template <class Value, class Property>
Node* findChild(const Node& parent, const Value& value, Property property) {
  const auto found = std::ranges::find(parent.children(), value, property);
  return found == parent.children().end() ? nullptr : found->get();
}

}  // namespace

Node::Node() : serial_(nextTicket()) {}

Node::~Node() {
  // A screen's list may keep a child alive for longer than its parent.
  for (const auto& child : children_) child->parent_ = nullptr;
}

Transform Node::toParent() const {
  Transform transform = Transform::of(position_, rotation_, scale_);
  // The origin is still the position here, so mapping the anchor point backwards finds the lower
  // left corner: a plain 100 by 40 node centred on (200, 100) starts at (150, 80).
  transform.origin = transform(-(anchor_ * contentSize_.corner()));
  return transform;
}

Transform Node::toScreen() const {
  return parent_ == nullptr ? toParent() : parent_->toScreen() * toParent();
}

Tint Node::shownTint() const {
  const Tint own = Tint::of(color_, opacity_);
  return parent_ == nullptr ? own : own * parent_->passedOn(parent_->shownTint());
}

Tint Node::passedOn(const Tint& tint) const {
  Tint passed = cascadesColor_ ? tint : Tint{};
  // Alpha is settled apart from the colour, so a node can pass on its opacity alone.
  passed.a = cascadesOpacity_ ? tint.a : 1;
  return passed;
}

void Node::adopt(std::shared_ptr<Node> child, int zOrder) {
  // Taken straight from the old parent's list, not through removeFromParent(), so its jobs go on
  // through the move.
  if (child->parent_ != nullptr) std::erase(child->parent_->children_, child);
  child->parent_ = this;
  noteChange();
  child->zOrder_ = zOrder;
  child->arrival_ = nextTicket();
  insertInOrder(std::move(child));
}

void Node::insertInOrder(std::shared_ptr<Node> child) {
  const auto rank = [](const auto& node) { return std::pair(node->zOrder_, node->arrival_); };
  const auto place = std::ranges::upper_bound(children_, rank(child), {}, rank);
  children_.insert(place, std::move(child));
}

void Node::removeFromParent() {
  if (parent_ == nullptr) return;
  // The parent's list may hold the last reference, and the node must outlive the erasing to stop
  // its jobs.
  const std::shared_ptr<Node> self = shared_from_this();
  std::erase(std::exchange(parent_, nullptr)->children_, self);
  noteChange();
  forEachInOrder([](Node& node) { node.stopJobs([](const Job&) { return true; }); });
}

Node* Node::childByName(std::string_view name) const { return findChild(*this, name, &Node::name); }

Node* Node::childByTag(int tag) const { return findChild(*this, tag, &Node::tag); }

void Node::setZOrder(int zOrder) {
  zOrder_ = zOrder;
  noteChange();
  if (parent_ == nullptr) return;
  std::shared_ptr<Node> self = shared_from_this();
  // Taken out before the new place is searched for, as its changed z-order may leave the list
  // unsorted. The arrival number stays, so among equals it returns to its order of adding.
  std::erase(parent_->children_, self);
  parent_->insertInOrder(std::move(self));
}

void Node::run(Action action, int tag) {
  start({.kind = Job::Kind::Action, .action = std::move(action), .tag = tag});
}

void Node::stopAction(int tag) {
  stopJobs([tag](const Job& job) { return job.kind == Job::Kind::Action && job.tag == tag; });
}

void Node::stopAllActions() {
  stopJobs([](const Job& job) { return job.kind == Job::Kind::Action; });
}

bool Node::hasRunningActions() const {
  return std::ranges::find(jobs_, Job::Kind::Action, &Job::kind) != jobs_.end();
}

void Node::schedule(std::string_view name, float interval, Callback callback) {
  if (std::ranges::find(jobs_, name, &Job::name) != jobs_.end()) return;
  start({.kind = Job::Kind::Schedule,
         .action = repeatForever(sequence(delay(interval), std::move(callback))),
         .name = std::string(name)});
}

void Node::scheduleUpdate() {
  schedule(kUpdateSchedule, 0, [this] { update(); });
}

void Node::unscheduleUpdate() {
  stopJobs([](const Job& job) { return job.name == kUpdateSchedule; });
}

void Node::unscheduleAll() {
  stopJobs([](const Job& job) { return job.kind == Job::Kind::Schedule; });
}

void Node::start(Job job) {
  job.order = nextTicket();
  jobs_.push_back(std::make_shared<Job>(std::move(job)));
}

void Node::stopJobs(const std::function<bool(const Job&)>& matches) {
  // The assigned value also decides the erasing. Jobs are shared, so the flag tells another holder
  // that a dropped one has been stopped.
  std::erase_if(jobs_, [&](const auto& job) { return job->stopped = matches(*job); });
}

void Node::render(DrawList& list, const Transform& parentToScreen, const Tint& inherited) {
  if (!visible_) return;
  const Transform transform = parentToScreen * toParent();
  const Tint tint = Tint::of(color_, opacity_) * inherited;
  inOrder(
      [&] {
        // Begun only here, because children with a negative z-order have already been rendered as
        // pieces of their own.
        list.beginPiece(serial_);
        draw(list, transform, tint);
      },
      [&](Node& child) { child.render(list, transform, passedOn(tint)); });
}

}  // namespace engine
