// Throws small pictures in all directions. They stay where they were emitted when the emitter
// moves.
#pragma once

#include <random>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

// Each particle draws a value that lies within the variance of the mean.
template <class Value>
struct Spread {
  Value mean;
  Value variance;
};

// The defaults are the explosion preset.
struct ParticleSettings {
  static constexpr float kEndless = -1;

  // The most that live at once.
  int count = 700;
  // How long the emission lasts.
  float duration = 0.1f;
  Spread<float> life{5, 2};
  Spread<float> speed{70, 40};
  Spread<float> size{24, 12};
  Spread<Tint> startColor{{0.7f, 0.1f, 0.2f, 1}, {0.5f, 0.5f, 0.5f, 0}};
  Spread<Tint> endColor{{0.5f, 0.5f, 0.5f, 0}, {0.5f, 0.5f, 0.5f, 0}};
  Blend blend = Blend::Normal;
};

class Particles : public Node {
 public:
  explicit Particles(const ParticleSettings& settings);

  // The picture is a soft dot until it is given another.
  const FramePtr& frame() const { return frame_; }
  void setFrame(FramePtr frame) { change(frame_, std::move(frame)); }

 protected:
  void animate(float seconds) override;
  void draw(DrawList& list, const Transform& toScreen, const Tint& tint) override;

 private:
  struct Particle {
    // In the parent's space.
    Vec2 birthplace;
    Vec2 velocity;
    float size;
    float life;
    Tint startColor;
    Tint endColor;
    float age = 0;
  };

  void emit();
  float pick(const Spread<float>& spread);
  Tint pick(const Spread<Tint>& spread);

  ParticleSettings settings_;
  FramePtr frame_;
  std::vector<Particle> particles_;
  float age_ = 0;
  float due_ = 0;
  // Its own, so that sparkles do not change the draws of a game.
  std::minstd_rand random_;
};

}  // namespace engine
