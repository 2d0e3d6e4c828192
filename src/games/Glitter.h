// The many-coloured glow that goes with a star just won.
#pragma once

#include "engine/scene/Particles.h"

namespace kobumi {

// The particles start in any colour and burn out towards white.
inline engine::ParticleSettings glitter(int count, float speed, float duration, float opacity) {
  const engine::Tint start{0.5f, 0.5f, 0.5f, opacity};
  const engine::Tint end{2.2f, 2.2f, 2.2f, opacity};
  engine::ParticleSettings settings{.count = count,
                                    .duration = duration,
                                    .life = {0.5f, 0.5f},
                                    .startColor = {start, start},
                                    .endColor = {end, end},
                                    .blend = engine::Blend::Additive};
  settings.speed.mean = speed;
  return settings;
}

}  // namespace kobumi
