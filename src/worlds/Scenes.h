// The six screens: a world ("hewan", animals) and a puzzle for each of land (darat), sea (laut) and
// air (udara). A puzzle whose chosen animal is not of its world gives the world instead.
#pragma once

#include "worlds/Puzzle.h"
#include "worlds/World.h"

namespace kobumi {

class SceneHewanDarat : public World {
 public:
  SceneHewanDarat() : World(landHabitat()) {}
  static ScenePtr scene();
};

class SceneHewanLaut : public World {
 public:
  SceneHewanLaut() : World(seaHabitat()) {}
  static ScenePtr scene();
};

class SceneHewanUdara : public World {
 public:
  SceneHewanUdara() : World(airHabitat()) {}
  static ScenePtr scene();
};

class SceneConnectingDotDarat : public Puzzle {
 public:
  SceneConnectingDotDarat() : Puzzle(landHabitat()) {}
  static ScenePtr scene();
};

class SceneConnectingDotLaut : public Puzzle {
 public:
  SceneConnectingDotLaut() : Puzzle(seaHabitat()) {}
  static ScenePtr scene();
};

class SceneConnectingDotUdara : public Puzzle {
 public:
  SceneConnectingDotUdara() : Puzzle(airHabitat()) {}
  static ScenePtr scene();
};

}  // namespace kobumi
