// The engine's lifetime. While an Engine exists, the accessors that the other headers declare
// (director(), files(), store(), speaker() ...) give its services. There is one at a time, and the
// thread that made it is the rendering thread.
#pragma once

#include <string>

#include "engine/Geometry.h"

namespace engine {

class Outside;
class Speaker;

struct EngineOptions {
  std::string assetsFolder;
  std::string writableFolder;
  std::string appVersion;
  // In pixels.
  Size frame{1024, 768};
};

class Engine {
 public:
  Engine(const EngineOptions& options, Speaker& speaker, Outside& outside);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
};

}  // namespace engine
