// The vocabulary of timelines:
//
//   node.run(sequence(delay(0.5f), easeBackOut(scaleTo(0.25f, 1)), [this] { unfreeze(); }));
//
// An action looks at its node when its turn comes, not when it is made.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/actions/Action.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

// A gradual change, which an ease can reshape. It converts to an Action.
struct Tween {
  // Told the progress from 0 to 1; `first` marks the first call of a run.
  using Change = std::function<void(Node& node, float progress, bool first)>;

  float seconds = 0;
  Change change;

  operator Action() const;
};

Tween delay(float seconds);

// Changes of position that run together add up.
Tween moveBy(float seconds, Vec2 distance);
Tween moveTo(float seconds, Vec2 target);
Tween jumpBy(float seconds, Vec2 distance, float height, int jumps);
Tween jumpTo(float seconds, Vec2 target, float height, int jumps);
Tween bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 target);

Tween scaleTo(float seconds, float scale);
Tween scaleTo(float seconds, Vec2 scale);
Tween rotateBy(float seconds, float degrees);
// Turns the short way round.
Tween rotateTo(float seconds, float degrees);
Tween fadeTo(float seconds, std::uint8_t opacity);
Tween fadeIn(float seconds);
Tween fadeOut(float seconds);
Tween tintTo(float seconds, Rgb color);
// Ends as visible as it began.
Tween blink(float seconds, int blinks);
// For sprites: shows the frames one after another.
Tween animate(std::vector<FramePtr> frames, float secondsPerFrame);

Tween easeSineOut(Tween tween);
Tween easeBackIn(Tween tween);
Tween easeBackOut(Tween tween);
Tween easeBounceOut(Tween tween);

Action place(Vec2 position);
Action show();
Action hide();
Action removeSelf();

// One after another; time left over by one step goes to the next.
Action sequence(std::vector<Action> steps);
// Side by side, until the longest has ended.
Action spawn(std::vector<Action> strands);
Action repeat(const Action& body, int times);
// A body that takes no time runs once a step.
Action repeatForever(Action body);

template <std::convertible_to<Action>... Steps>
Action sequence(Steps&&... steps) {
  return sequence(std::vector<Action>{std::forward<Steps>(steps)...});
}

template <std::convertible_to<Action>... Strands>
Action spawn(Strands&&... strands) {
  return spawn(std::vector<Action>{std::forward<Strands>(strands)...});
}

}  // namespace engine
