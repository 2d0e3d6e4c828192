/*
 * Turns a habitat's data into what its screens show and play. Paths and animation names are built
 * from the animal's fields, so a wrong name there only shows up when the asset is asked for. The
 * habitat's flags decide whether a reaction has a call and on which side of closing the click
 * falls.
 */
#include "worlds/HabitatScreen.h"

#include "runtime/RuvoAudio.h"
#include "runtime/Stage.h"

namespace kobumi {
namespace {

constexpr std::uint8_t kShadowOpacity = 188;

}  // namespace

Skeleton& HabitatScreen::addAnimal(const Animal& animal, const Placing& placing, int zOrder) {
  Skeleton& skeleton = addSkeleton(*this, habitat.skeletonOf(animal), 1, placing.position, zOrder);
  skeleton.setScale(placing.scale);
  if (animal.shadow) {
    // A child of the skeleton, so its place and scale are multiplied by the skeleton's; z -1 puts
    // it behind.
    Sprite& shadow = addSprite(skeleton, "bayangan.png", animal.shadow->position, -1);
    shadow.setScale(animal.shadow->scale);
    shadow.setOpacity(kShadowOpacity);
  }
  return skeleton;
}

void HabitatScreen::playIdle(Skeleton& skeleton, const Animal& animal) {
  skeleton.setAnimation(0, animal.idleAnimation(), true);
}

void HabitatScreen::playReaction(Skeleton& skeleton, const Animal& animal) const {
  playOnceThenLoop(skeleton, animal.tapAnimation(randomInt(1, 2)), animal.idleAnimation());
  if (habitat.hasCalls) playSound(concat("sfx/hewan/", animal.name));
}

void HabitatScreen::sayName(const Animal& animal) { playSound(concat("sfx/hewan_", animal.name)); }

void HabitatScreen::closeWithClick(int destination) {
  if (habitat.click == Habitat::Click::BeforeClosing) playSound(kTouchSound);
  closeTo(destination);
  if (habitat.click == Habitat::Click::AfterClosing) playSound(kTouchSound);
}

void HabitatScreen::leaveWorldsFor(Route route) {
  RuvoAudio::stopBackgroundMusic();
  RuvoAudio::playMainTheme();
  goTo(route);
}

}  // namespace kobumi
