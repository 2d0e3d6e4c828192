// Gradual changes and their eases.
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// Turns elapsed time into a progress from 0 to 1 for the tween's `change`. An empty result asks
// for more steps; a number is the time left over.
class Tweening : public Cloneable<Tweening> {
 public:
  explicit Tweening(Tween tween) : tween_(std::move(tween)) {}

  // With 0.5 seconds and steps of 0.2, the progress is 0.4, 0.8 and 1, and the third step returns
  // about 0.1.
  Action::Leftover advance(const Action::Run& run, double seconds) override {
    // Lengths such as 0.8f are a hair off a whole number of steps, which must not cost a step.
    constexpr double kSlack = 1e-5;
    // Taken before `elapsed_` changes. One step may be both the first and the last, and `change`
    // must still pick up its start value then.
    const bool first = !elapsed_;
    const double elapsed = elapsed_.value_or(0) + seconds;
    if (elapsed < tween_.seconds - kSlack) {
      elapsed_ = elapsed;
      tween_.change(run.node, static_cast<float>(elapsed / tween_.seconds), first);
      return std::nullopt;
    }
    elapsed_.reset();
    tween_.change(run.node, 1, first);
    const double left = elapsed - tween_.seconds;
    return left < kSlack ? 0 : left;
  }

 private:
  Tween tween_;
  std::optional<double> elapsed_;
};

// A change that builds on a value that `read` takes from the node at the start.
template <class Read, class Write>
Tween fromStart(float seconds, Read read, Write write) {
  using Value = std::decay_t<std::invoke_result_t<Read, Node&>>;
  return {seconds, [=, start = Value{}](Node& node, float progress, bool first) mutable {
            if (first) start = std::invoke(read, node);
            write(node, start, progress);
          }};
}

// A change of position by `offset(start, progress)`. Whatever else moved the node since the last
// step carries the whole path along.
template <class Offset>
Tween travel(float seconds, Offset offset) {
  return {seconds, [offset, start = Vec2{}, base = Vec2{}, last = Vec2{}](
                       Node& node, float progress, bool first) mutable {
            if (first) start = base = last = node.position();
            // If the last step put the node at 10 and it is now at 13, `base` grows by 3. `start`
            // stays, so a path to a target ends 3 beside it.
            base += node.position() - last;
            last = base + offset(start, progress);
            node.setPosition(last);
          }};
}

// Each jump is a parabola that peaks halfway: with 2 jumps, progress 0.25 gives phase 0.5 and 4 *
// 0.5 * 0.5 = 1 times the height. With 0 jumps it stays 0.
Vec2 hop(float progress, float height, int jumps) {
  const float phase = std::fmod(progress * static_cast<float>(jumps), 1.0f);
  return {0, height * 4 * phase * (1 - phase)};
}

// Clamped because eases such as easeBackOut() take the progress beyond 1, and a float too large
// for a byte has no defined conversion.
std::uint8_t mixByte(std::uint8_t from, std::uint8_t to, float progress) {
  return static_cast<std::uint8_t>(std::clamp(mix<float>(from, to, progress), 0.0f, 255.0f));
}

Tween eased(Tween tween, float (*curve)(float)) {
  tween.change = [curve, change = std::move(tween.change)](Node& node, float progress, bool first) {
    // The end is passed on as exactly 1, since a curve may miss it by rounding and blink() waits
    // for that value to restore the node.
    change(node, progress == 1 ? 1 : curve(progress), first);
  };
  return tween;
}

// Backs away below 0 before it rises to 1: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
float backIn(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three ever lower bounces, all arcs of one parabola.
float bounceOut(float t) {
  // Times run from 0 to 2.75. An arc lasts until `end` and is lowest at `middle`, `depth` below 1.
  struct Arc {
    float end;
    float middle;
    float depth;
  };
  constexpr std::array kArcs{Arc{1, 0, 1}, Arc{2, 1.5f, 0.25f}, Arc{2.5f, 2.25f, 0.0625f},
                             Arc{2.75f, 2.625f, 0.015625f}};
  const float time = t * kArcs.back().end;
  for (const Arc& arc : kArcs) {
    // t = 0.5 is time 1.375, in the second arc: 1 - 0.25 + 0.125 * 0.125 = 0.765625.
    if (time < arc.end) return 1 - arc.depth + (time - arc.middle) * (time - arc.middle);
  }
  return 1;
}

}  // namespace

Tween::operator Action() const { return Action(std::make_unique<Tweening>(*this)); }

Tween delay(float seconds) {
  return {seconds, [](Node&, float, bool) {}};
}

Tween moveBy(float seconds, Vec2 distance) { return jumpBy(seconds, distance, 0, 0); }

Tween moveTo(float seconds, Vec2 target) { return jumpTo(seconds, target, 0, 0); }

Tween jumpBy(float seconds, Vec2 distance, float height, int jumps) {
  return travel(seconds, [=](Vec2, float t) { return distance * t + hop(t, height, jumps); });
}

Tween jumpTo(float seconds, Vec2 target, float height, int jumps) {
  return travel(seconds,
                [=](Vec2 start, float t) { return (target - start) * t + hop(t, height, jumps); });
}

Tween bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 target) {
  return travel(seconds, [=](Vec2 start, float t) {
    // travel() adds the result to the start, so the points of the curve are taken relative to it.
    return bezier(Vec2{}, firstControl - start, secondControl - start, target - start, t);
  });
}

Tween scaleTo(float seconds, float scale) { return scaleTo(seconds, {scale, scale}); }

Tween scaleTo(float seconds, Vec2 scale) {
  return fromStart(seconds, &Node::scale,
                   [=](Node& node, Vec2 start, float t) { node.setScale(mix(start, scale, t)); });
}

Tween rotateBy(float seconds, float degrees) {
  return fromStart(seconds, &Node::rotation, [=](Node& node, float start, float t) {
    node.setRotation(start + degrees * t);
  });
}

Tween rotateTo(float seconds, float degrees) {
  return fromStart(seconds, &Node::rotation, [=](Node& node, float start, float t) {
    // Counts back from the target, so that it ends on `degrees` itself: with a turn of 20 from 350
    // to 10, it runs from -10 to 10.
    node.setRotation(degrees - shortestTurn(start, degrees) * (1 - t));
  });
}

Tween fadeTo(float seconds, std::uint8_t opacity) {
  return fromStart(seconds, &Node::opacity, [=](Node& node, std::uint8_t start, float t) {
    node.setOpacity(mixByte(start, opacity, t));
  });
}

Tween fadeIn(float seconds) { return fadeTo(seconds, kOpaque); }

Tween fadeOut(float seconds) { return fadeTo(seconds, 0); }

Tween tintTo(float seconds, Rgb color) {
  return fromStart(seconds, &Node::color, [=](Node& node, Rgb start, float t) {
    node.setColor(
        {mixByte(start.r, color.r, t), mixByte(start.g, color.g, t), mixByte(start.b, color.b, t)});
  });
}

Tween blink(float seconds, int blinks) {
  return fromStart(seconds, &Node::isVisible, [=](Node& node, bool wasVisible, float t) {
    // Each blink is hidden first and shown in its second half. With 2 blinks, t = 0.2 gives 0.4,
    // hidden, and 0.3 gives 0.6, shown.
    node.setVisible(t == 1 ? wasVisible : std::fmod(t * static_cast<float>(blinks), 1.0f) > 0.5f);
  });
}

Tween animate(std::vector<FramePtr> frames, float secondsPerFrame) {
  const auto count = static_cast<float>(frames.size());
  return {secondsPerFrame * count, [count, frames = std::move(frames)](Node& node, float t, bool) {
            auto* sprite = dynamic_cast<Sprite*>(&node);
            // Checked before the clamp, whose upper bound would be below its lower one without
            // frames.
            if (sprite == nullptr || frames.empty()) return;
            // With 4 frames, t = 0.5 shows frame 2; t = 1 would be frame 4 and is held at 3.
            sprite->setFrame(frames[static_cast<int>(std::clamp(t * count, 0.0f, count - 1))]);
          }};
}

Tween easeSineOut(Tween tween) {
  return eased(std::move(tween), [](float t) { return std::sin(radians(90 * t)); });
}

Tween easeBackIn(Tween tween) { return eased(std::move(tween), backIn); }

Tween easeBackOut(Tween tween) {
  return eased(std::move(tween), [](float t) { return 1 - backIn(1 - t); });
}

Tween easeBounceOut(Tween tween) { return eased(std::move(tween), bounceOut); }

}  // namespace engine
