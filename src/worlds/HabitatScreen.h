// What a world and its puzzles have in common: a habitat, and the way its animals look and sound.
#pragma once

#include "runtime/Screen.h"
#include "worlds/Habitat.h"

namespace kobumi {

class HabitatScreen : public Screen {
 protected:
  explicit HabitatScreen(const Habitat& content) : habitat(content) {}

  // With its shadow, if it has one, and playing nothing yet.
  Skeleton& addAnimal(const Animal& animal, const Placing& placing, int zOrder);
  static void playIdle(Skeleton& skeleton, const Animal& animal);
  // One of the animal's two reactions, and its call.
  void playReaction(Skeleton& skeleton, const Animal& animal) const;
  static void sayName(const Animal& animal);

  // Closes for a button, in the habitat's order of clicking and closing.
  void closeWithClick(int destination);
  // Out of the worlds, where the main theme takes over.
  static void leaveWorldsFor(Route route);

  const Habitat& habitat;
};

}  // namespace kobumi
