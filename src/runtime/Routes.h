// Screens lead to each other in circles, so they name their destinations by route, and the app
// supplies the one table that says which screen each route opens.
#pragma once

#include <span>
#include <string_view>

#include "runtime/Vocabulary.h"

namespace kobumi {

enum class Route {
  Splash,
  Parade,
  MainMenu,
  WorldChooser,
  Parents,
  Credits,
  ParentalGate,
  Exit,
  Goodbye,
  MoreApps,
  Store,
  LandWorld,
  SeaWorld,
  AirWorld,
  LandPuzzle,
  SeaPuzzle,
  AirPuzzle,
  GameMap,
  DressUpGame,
  EggGame,
  ArrowEggGame,
  DragonflyGame,
  MelodyGame,
  FishGame,
  Result,
};

struct RouteEntry {
  Route route;
  std::string_view className;
  ScenePtr (*scene)();
};

void setRoutes(std::span<const RouteEntry> table);

// Builds the route's screen at once and fades to it; 0 seconds is no transition.
void goTo(Route route, float fadeSeconds = 0.35f);

}  // namespace kobumi
