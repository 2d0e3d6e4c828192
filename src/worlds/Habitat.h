// What tells the three worlds apart: darat (land), laut (sea) and udara (air). A habitat is the
// content of one world and of its puzzles, and the few rules in which it differs from the others.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Routes.h"

namespace kobumi {

struct Placing {
  Vec2 position;
  float scale = 1;
};

struct Animal {
  std::string idleAnimation() const { return concat(prefix, "Idle"); }
  // There are two, counted from 1.
  std::string tapAnimation(int number) const { return concat(prefix, "Klik", number); }

  std::string_view name;
  // Goes before the names of its animations.
  std::string_view prefix;
  std::string_view silhouetteImage;

  // In the world, as seen from the first page.
  Placing silhouette;
  Placing skeleton;
  // In the skeleton's own space.
  std::optional<Placing> shadow;

  // In the puzzle: the silhouette's centre, and the dots' places in the order of tracing.
  Vec2 puzzleCentre{568, 452};
  std::vector<Vec2> outline;
};

struct Decoration {
  enum class Motion { None, Swing, SwayRight, SwayLeft };

  std::string_view image;
  // Of the picture's centre, wherever its anchor is.
  Vec2 position;
  Vec2 anchor = kCentreAnchor;
  Motion motion = Motion::None;
};

struct Habitat {
  // How the first page's decorations are repeated on the others.
  enum class Copies {
    // At rest, and centred on the original's anchor.
    Still,
    Alike,
  };
  enum class Ambience { Leaves, Bubbles };
  // Closing stops every effect, so only a click that follows it is heard out.
  enum class Click { BeforeClosing, AfterClosing };

  std::string skeletonOf(const Animal& animal) const {
    return concat(folder, "/", animal.name, "/skeleton");
  }

  std::string_view folder;
  Route world;
  Route puzzle;
  int pages;
  std::string_view prompt;
  Ambience ambience;
  Click click;
  bool clicksOnSilhouettes;
  // Whether its animals have a sound of their own.
  bool hasCalls;

  // From back to front.
  std::vector<Decoration> decorations;
  Copies copies;
  // Indices into `decorations`, where the copies are not stacked like the originals.
  std::vector<std::size_t> copyOrder;

  std::vector<Decoration> puzzleBackdrop;
  Placing puzzleSkeleton;

  // An animal's number is its index plus one.
  std::vector<Animal> animals;
};

const Habitat& landHabitat();
const Habitat& seaHabitat();
const Habitat& airHabitat();

inline std::array<const Habitat*, 3> allHabitats() {
  return {&landHabitat(), &seaHabitat(), &airHabitat()};
}

}  // namespace kobumi
