/*
 * Runs a stack of scenes in fixed time steps, draws them with their transitions, and passes
 * touches and keys to nodes. Pushing, replacing and popping change only the stack and the
 * requested transition; the next step notices that the top differs from the running scene and
 * enters it. During a transition the outgoing scene is kept beside the running one. A touch
 * belongs to the node that claimed it until it ends or is cancelled, as happens when a scene is
 * entered or an overlay shown.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/scene/Changes.h"
#include "engine/scene/View.h"

namespace engine {

void Director::runWithScene(std::shared_ptr<Scene> scene) {
  // Enters the scene at once instead of at the next step, so that there is a running scene from
  // the start.
  pushScene(std::move(scene));
  enterTopScene();
}

void Director::replaceScene(std::shared_ptr<Scene> scene, Transition transition) {
  if (!stack_.empty()) stack_.pop_back();
  pushScene(std::move(scene), transition);
}

void Director::pushScene(std::shared_ptr<Scene> scene, Transition transition) {
  stack_.push_back(std::move(scene));
  requested_ = transition;
}

void Director::popScene() {
  if (stack_.size() > 1) stack_.pop_back();
  // Going back must not reuse the transition of an earlier request.
  requested_ = {};
}

bool Director::isChangingScene() const {
  return outgoing_ || (!stack_.empty() && stack_.back() != running_);
}

void Director::showOverlay(const std::shared_ptr<Node>& overlay) {
  // From now on new input goes to the overlay alone, so touches begun beneath it must not go on.
  cancelTouches();
  overlays_.addChild(overlay);
}

void Director::stopAnimation() {
  animating_ = false;
  cancelTouches();
}

void Director::advance(double seconds) {
  constexpr double kLongestFrame = 6 * kStep;
  // Frames that come a little early and late by turns should still get one step each.
  constexpr double kEarly = kStep / 4;
  unspentTime_ += std::min(seconds, kLongestFrame);
  // The remainder may fall below zero. Frames of 0.9 and 1.1 steps give one step each: 0.9 leaves
  // -0.1, and 1.1 then leaves 0. Without the allowance they would give none, then two.
  for (; unspentTime_ >= kStep - kEarly; unspentTime_ -= kStep) step();
}

void Director::step() {
  if (!isAnimating() || stack_.empty()) return;
  if (stack_.back() != running_) enterTopScene();

  // A scene still on the stack was merely covered and pauses at once; one that was popped or
  // replaced runs on until the transition ends.
  const bool outgoingIsPaused = std::ranges::find(stack_, outgoing_) != stack_.end();
  scheduler_.step({outgoingIsPaused ? nullptr : outgoing_.get(), running_.get()}, kStep);

  transitionTime_ += kStep;
  // Each step of a transition shows it further on, up to the last.
  if (outgoing_) noteChange();
  // The half step absorbs rounding in the summed time, so a transition of 30 steps ends on the
  // 30th and not one later.
  if (transitionTime_ > transition_.seconds - kStep / 2) outgoing_.reset();
}

void Director::enterTopScene() {
  cancelTouches();
  transition_ = requested_;
  transitionTime_ = 0;
  // Must come before running_ is overwritten. Without a duration there is no outgoing scene, which
  // also keeps drawScenes from dividing by zero.
  outgoing_ = transition_.seconds > 0 ? running_ : nullptr;
  running_ = stack_.back();
  noteChange();
  if (entered_) entered_(*running_);
}

// Tells the fade's darkening from the nodes' quads, as no node has this serial.
constexpr std::uint64_t kDarkening = 0;

void Director::draw(DrawList& list, Size viewport) {
  const Size visible = view().visibleSize();
  list.begin(visible, viewport);
  drawScenes(list, visible);
  overlays_.render(list, {});
}

void Director::drawScenes(DrawList& list, Size visible) {
  if (!outgoing_) {
    if (running_) running_->render(list, {});
    return;
  }

  const auto progress = static_cast<float>(transitionTime_ / transition_.seconds);
  if (transition_.kind == Transition::Kind::Fade) {
    (progress < 0.5f ? outgoing_ : running_)->render(list, {});
    // Opaque halfway, which hides the change of scene: progress 0.25 gives 0.5, 0.5 gives 1, and
    // 0.75 gives 0.5 again.
    const Tint dark{0, 0, 0, 1 - std::abs(2 * progress - 1)};
    list.beginPiece(kDarkening);
    list.add(Rect::at({}, visible).corners(), {dark, dark, dark, dark});
  } else {
    // The root starts fast and slows down: a quarter of the time covers half the height. Both
    // scenes stay exactly one height apart, so no gap opens.
    const float drop = visible.height * std::sqrt(progress);
    outgoing_->render(list, Transform::of({0, -drop}));
    running_->render(list, Transform::of({0, visible.height - drop}));
  }
}

void Director::touchBegan(const Touch& touch) {
  // A finger that lands twice was lifted unseen.
  if (const auto stale = claimant(touch)) stale->onTouchCancelled();
  std::erase_if(claims_, [&](const Claim& claim) { return claim.touch == touch.id; });

  if (!takesInput()) return;
  for (const auto& node : topmostFirst()) {
    if (node->onTouchBegan(touch)) {
      claims_.push_back({touch.id, node});
      return;
    }
  }
}

void Director::touchMoved(const Touch& touch) {
  // While input is not taken the claim stays, and touchEnded later turns it into a cancellation.
  if (const auto node = claimant(touch); node && takesInput()) node->onTouchMoved(touch);
}

void Director::touchEnded(const Touch& touch) {
  const auto node = claimant(touch);
  // Dropped before the handler runs, so that a handler that shows an overlay does not get its own
  // touch cancelled as well.
  std::erase_if(claims_, [&](const Claim& claim) { return claim.touch == touch.id; });
  if (!node) return;
  if (takesInput()) {
    node->onTouchEnded(touch);
  } else {
    node->onTouchCancelled();
  }
}

void Director::keyPressed(Key key) {
  if (!takesInput()) return;
  // Unlike a touch, a key goes to every node in the list, not just to the first that wants it.
  for (const auto& node : topmostFirst()) node->onKeyPressed(key);
}

std::vector<std::shared_ptr<Node>> Director::topmostFirst() const {
  // The newest overlay shuts out the scene and the overlays below it.
  if (!overlays_.children().empty()) return {overlays_.children().back()};
  std::vector<std::shared_ptr<Node>> nodes;
  running_->forEachInOrder([&](Node& node) { nodes.push_back(node.shared_from_this()); });
  std::ranges::reverse(nodes);
  return nodes;
}

std::shared_ptr<Node> Director::claimant(const Touch& touch) const {
  const auto claim = std::ranges::find(claims_, touch.id, &Claim::touch);
  return claim == claims_.end() ? nullptr : claim->node.lock();
}

void Director::cancelTouches() {
  // Emptying the claims first lets a handler cause another cancellation without any node being
  // told twice.
  for (const Claim& claim : std::exchange(claims_, {})) {
    if (const auto node = claim.node.lock()) node->onTouchCancelled();
  }
}

}  // namespace engine
