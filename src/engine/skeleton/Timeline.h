// The keys of one animated value, and the curves between them.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {

// How a value gets from its key to the next.
struct Curve {
  enum class Kind { Linear, Stepped, Bezier };

  Kind kind = Kind::Linear;
  Vec2 firstControl;
  Vec2 secondControl;

  // The share of the change that is done after a share of the time.
  float operator()(float time) const {
    if (kind != Kind::Bezier) return kind == Kind::Linear ? time : 0;
    // The curve's x only grows, so halving finds the point with this x.
    float along = 0.5f;
    for (int halvings = 2; halvings < 14; ++halvings) {
      const float step = 1.0f / static_cast<float>(1 << halvings);
      along += bezier(0.0f, firstControl.x, secondControl.x, 1.0f, along) < time ? step : -step;
    }
    return bezier(0.0f, firstControl.y, secondControl.y, 1.0f, along);
  }
};

template <class Value>
struct Timeline {
  struct Keyframe {
    float time = 0;
    Value value{};
    Curve curve;
  };

  // In order of time.
  std::vector<Keyframe> keys;

  // Before its first key a timeline says nothing, and gives `otherwise`.
  Value at(float time, const Value& otherwise) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return otherwise;
    const Keyframe& key = *(next - 1);
    if constexpr (std::is_pointer_v<Value>) {
      return key.value;
    } else {
      if (next == keys.end()) return key.value;
      return mix(key.value, next->value, key.curve((time - key.time) / (next->time - key.time)));
    }
  }
};

}  // namespace engine
