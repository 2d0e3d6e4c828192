// What the catching games share: a minute's countdown, a score that rises by ten and falls by two,
// the panels that show both, and something for one finger to hold and drag.
#pragma once

#include <cstdint>
#include <vector>

#include "games/MiniGame.h"

namespace kobumi {

class TimedGame : public MiniGame {
 public:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled() override { letGo(); }

 protected:
  enum class Start { WithTutorial, AtOnce };

  static constexpr int kHintOrder = 99;

  TimedGame(const Frame& frame, Start start)
      : MiniGame(frame), tutorial(start == Start::WithTutorial) {}

  // During a tutorial the panels wait above the screen, and slide in when it ends.
  void addPanels(int zOrder = 0);
  void endTutorial(float slideSeconds);
  void startCountdown();
  virtual void timeUp();

  // "Add 10" and "minus 2", each with a pop-up at the point. A tutorial's catch earns nothing.
  void tambah10(Vec2 point);
  void minus2(Vec2 point);
  virtual void playPlusSound() = 0;
  virtual void playMinusSound();

  // The finger that grabbed last holds on; any other may come and go without disturbing it.
  virtual bool grab(Vec2 /*point*/) { return false; }
  virtual void dragTo(Vec2 /*point*/) {}
  virtual void letGo() { dragging = false; }

  // The pointing hand of a tutorial.
  Sprite& addPointer(std::string_view name, Vec2 position, float size);
  void removeHint(std::string_view name);

  // What is spent hides itself; this takes it off the layer and the list together.
  template <class Item>
  static void removeHidden(std::vector<Item*>& items) {
    std::erase_if(items, [](Item* item) {
      if (item->isVisible()) return false;
      item->removeFromParent();
      return true;
    });
  }

  bool tutorial;

 private:
  void timer();
  void changeScore(int change, std::string_view popUp, Vec2 point);

  int timeLeft = 60;
  int gameScore = 0;
  bool dragging = false;
  std::int64_t finger_ = 0;
  Label* timeLabel_ = nullptr;
  Label* scoreLabel_ = nullptr;
  std::vector<Node*> panels_;
};

}  // namespace kobumi
