/*
 * Makes the screens: each factory hands a new object to present() under its own class name. A
 * puzzle factory first puts its habitat to checkChoice(), so the animal must be chosen before the
 * puzzle is opened.
 */
#include "worlds/Scenes.h"

namespace kobumi {

ScenePtr SceneHewanDarat::scene() {
  return present(std::make_shared<SceneHewanDarat>(), {.name = "SceneHewanDarat"});
}

ScenePtr SceneHewanLaut::scene() {
  return present(std::make_shared<SceneHewanLaut>(), {.name = "SceneHewanLaut"});
}

ScenePtr SceneHewanUdara::scene() {
  return present(std::make_shared<SceneHewanUdara>(), {.name = "SceneHewanUdara"});
}

ScenePtr SceneConnectingDotDarat::scene() {
  // Going through the world's own factory presents the fallback under the world's name, not the
  // puzzle's.
  if (!checkChoice(landHabitat())) return SceneHewanDarat::scene();
  return present(std::make_shared<SceneConnectingDotDarat>(), {.name = "SceneConnectingDotDarat"});
}

ScenePtr SceneConnectingDotLaut::scene() {
  if (!checkChoice(seaHabitat())) return SceneHewanLaut::scene();
  return present(std::make_shared<SceneConnectingDotLaut>(), {.name = "SceneConnectingDotLaut"});
}

ScenePtr SceneConnectingDotUdara::scene() {
  if (!checkChoice(airHabitat())) return SceneHewanUdara::scene();
  return present(std::make_shared<SceneConnectingDotUdara>(), {.name = "SceneConnectingDotUdara"});
}

}  // namespace kobumi
