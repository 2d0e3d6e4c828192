// What every screen is: a layer in a scene of its own, shifted so that the 1024 x 768 design area
// is centred, with an input lock and a cycle of opening and closing.
//
//   scene() -> init() -> playOpening() -> afterOpening() -> ... play ...
//           -> nextScene = code; playClosing() -> afterClosing() -> leave()
//
// The layer owns the nodes; a screen's pointers only refer to them.
#pragma once

#include <optional>
#include <string_view>

#include "runtime/Routes.h"
#include "runtime/Vocabulary.h"

namespace kobumi {

class Screen : public Layer {
 public:
  // Claims a touch unless the screen is frozen, and passes it on in the design area's points.
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onKeyPressed(Key key) override;

  // For the pieces that a screen is made of.
  bool isFrozen() const { return frozen; }
  void freeze() { frozen = true; }
  virtual void unfreeze() { frozen = false; }
  // Runs `then` after a wait, unless the screen closes first.
  void after(float seconds, Action then);

 protected:
  struct Traits {
    // The class's name.
    std::string_view name;
    // What analytics is told, where that is not the name; empty tells it nothing.
    std::optional<std::string_view> reportedAs;
    bool shifted = true;
    bool tagged = true;
  };

  // The body of a screen's static scene(): reports the screen, builds it and starts its opening.
  static ScenePtr present(const std::shared_ptr<Screen>& screen, const Traits& traits);

  virtual void init() = 0;
  // Freezes the screen, and by default goes straight on to afterOpening(), which unfreezes it.
  virtual void playOpening();
  virtual void afterOpening();
  // Freezes the screen, and by default goes straight on to afterClosing().
  virtual void playClosing();
  // Stops the layer's actions and all effects, and leaves.
  void afterClosing();
  // Goes where `nextScene` says.
  virtual void leave() {}

  void closeTo(int destination);
  // What most buttons do: nothing while frozen; otherwise close, and click over the fade.
  void closeByButton(int destination);

  virtual void touchBegan(Vec2 /*point*/) {}
  virtual void touchMoved(Vec2 /*point*/) {}
  virtual void touchEnded(Vec2 /*point*/) {}
  virtual void backPressed() {}

  // While set, the screen takes no new touch and its buttons do nothing.
  bool frozen = false;
  // Each screen has its own codes.
  int nextScene = 0;
};

}  // namespace kobumi
