// Keeps the stack of scenes, moves from one to the next, advances them in fixed steps, draws them
// and hands them the input. A change of scene takes effect at the next step, and from the request
// to the end of its transition no input is delivered.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/actions/Scheduler.h"
#include "engine/scene/Node.h"

namespace engine {

struct Transition {
  enum class Kind { Fade, SlideFromTop };

  Kind kind = Kind::Fade;
  float seconds = 0;

  // Through black, while both scenes keep running.
  static constexpr Transition fade(float seconds) { return {Kind::Fade, seconds}; }
  static constexpr Transition slideFromTop(float seconds) { return {Kind::SlideFromTop, seconds}; }
};

class Director {
 public:
  static constexpr double kStep = 1.0 / 60;

  // For the app.

  void runWithScene(std::shared_ptr<Scene> scene);
  void replaceScene(std::shared_ptr<Scene> scene, Transition transition = {});
  // The scene below pauses until the pushed one is popped.
  void pushScene(std::shared_ptr<Scene> scene, Transition transition = {});
  void popScene();
  // During a transition, the incoming scene.
  Scene* runningScene() const { return running_.get(); }
  bool isChangingScene() const;
  // Lies over whatever scene runs, and takes all the input until it removes itself from its parent.
  void showOverlay(const std::shared_ptr<Node>& overlay);

  void startAnimation() { animating_ = true; }
  void stopAnimation();
  bool isAnimating() const { return animating_ && !ended_; }
  // Asks the loop to end the app.
  void end() { ended_ = true; }
  bool hasEnded() const { return ended_; }

  // For the loop that drives the engine.

  // Runs the steps that fall into so much real time, but never many: a stall is not made up for.
  void advance(double seconds);
  // Does nothing while the animation is stopped.
  void step();
  void draw(DrawList& list, Size viewport);
  void setSceneListener(std::function<void(const Scene&)> entered) {
    entered_ = std::move(entered);
  }

  void touchBegan(const Touch& touch);
  void touchMoved(const Touch& touch);
  void touchEnded(const Touch& touch);
  void keyPressed(Key key);

 private:
  struct Claim {
    std::int64_t touch;
    std::weak_ptr<Node> node;
  };

  bool takesInput() const { return running_ && isAnimating() && !isChangingScene(); }
  void enterTopScene();
  void drawScenes(DrawList& list, Size visible);
  std::vector<std::shared_ptr<Node>> topmostFirst() const;
  std::shared_ptr<Node> claimant(const Touch& touch) const;
  void cancelTouches();

  std::vector<std::shared_ptr<Scene>> stack_;
  std::shared_ptr<Scene> running_;
  std::shared_ptr<Scene> outgoing_;
  Node overlays_;
  Transition requested_;
  Transition transition_;
  double transitionTime_ = 0;
  double unspentTime_ = 0;
  bool animating_ = true;
  bool ended_ = false;
  Scheduler scheduler_;
  std::vector<Claim> claims_;
  std::function<void(const Scene&)> entered_;
};

// The running engine's.
Director& director();

}  // namespace engine
