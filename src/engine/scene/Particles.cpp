/*
 * Keeps up to settings_.count particles and works out each one's place from its birthplace,
 * velocity and age whenever it draws. animate() ages and drops the living before it emits, so a
 * new particle is first drawn at age 0. draw() relies on that step for ages below their lives.
 */
#include "engine/scene/Particles.h"

#include "engine/render/Texture.h"

namespace engine {
namespace {

FramePtr makeSoftDot() {
  constexpr int kSide = 32;
  constexpr float kRadius = (kSide - 1) / 2.0f;
  Image image(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Vec2 fromCentre{static_cast<float>(x) - kRadius, static_cast<float>(y) - kRadius};
      // Alpha is 1 at half the radius and 0 at 15.5 pixels from the centre; in the corners the
      // formula goes below 0.
      image.at(x, y) = Pixel::of({1, 1, 1, 2 * (1 - fromCentre.length() / kRadius)});
    }
  }
  return SpriteFrame::of("", Texture::of(std::move(image)), {0, 0, kSide, kSide});
}

// One for all emitters, so that they share a texture and a batch.
const FramePtr& softDot() {
  static const FramePtr dot = makeSoftDot();
  return dot;
}

}  // namespace

Particles::Particles(const ParticleSettings& settings) : settings_(settings), frame_(softDot()) {
  particles_.reserve(settings_.count);
}

void Particles::animate(float seconds) {
  // Living particles age, and their colours with them.
  if (!particles_.empty()) noteChange();
  for (Particle& particle : particles_) particle.age += seconds;
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  const bool endless = settings_.duration == ParticleSettings::kEndless;
  if (!endless && age_ >= settings_.duration) return;
  age_ += seconds;
  // A step longer than the duration counts as the whole of it: 0.5 s against 0.1 s makes 700 due,
  // not 3500.
  const float period = std::max(endless ? settings_.life.mean : settings_.duration, seconds);
  // The fraction is carried over, but what is due at the full count is dropped: with the defaults,
  // three steps of 0.04 s make 280 due each, yet 700 are emitted, not 840.
  for (due_ += static_cast<float>(settings_.count) * seconds / period; due_ >= 1; --due_) {
    if (std::ssize(particles_) < settings_.count) emit();
  }
  if (!particles_.empty()) noteChange();
}

void Particles::emit() {
  const Transform heading = Transform::of({}, pick(Spread<float>{0, 180}));
  // The least life keeps the division in draw() defined.
  particles_.push_back({.birthplace = position(),
                        .velocity = heading(Vec2{pick(settings_.speed), 0}),
                        .size = pick(settings_.size),
                        .life = std::max(pick(settings_.life), 0.001f),
                        .startColor = pick(settings_.startColor),
                        .endColor = pick(settings_.endColor)});
}

float Particles::pick(const Spread<float>& spread) {
  return spread.mean + spread.variance * std::uniform_real_distribution(-1.0f, 1.0f)(random_);
}

Tint Particles::pick(const Spread<Tint>& spread) {
  Tint tint;
  for (const auto channel : {&Tint::r, &Tint::g, &Tint::b, &Tint::a}) {
    const float value = pick(Spread<float>{spread.mean.*channel, spread.variance.*channel});
    // The default red, 0.7 with a variance of 0.5, can reach 1.2.
    tint.*channel = std::clamp(value, 0.0f, 1.0f);
  }
  return tint;
}

void Particles::draw(DrawList& list, const Transform& toScreen, const Tint& tint) {
  if (!frame_) return;
  const Transform fromParent = toParent().inverse();
  for (const Particle& particle : particles_) {
    const Size size{particle.size, particle.size};
    // The velocity is in the node's own space, so turning the node turns the paths of living
    // particles too.
    const Vec2 centre = fromParent(particle.birthplace) + particle.velocity * particle.age;
    const Tint color = mix(particle.startColor, particle.endColor, particle.age / particle.life);
    list.add(toScreen(Rect::at(centre - size.centre(), size).corners()), *frame_->texture,
             frame_->texels, color * tint, settings_.blend);
  }
}

}  // namespace engine
