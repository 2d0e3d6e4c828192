// Screens speak the engine's language in nearly every line, so its names need no prefix here.
#pragma once

#include <memory>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Particles;
class Skeleton;
struct SkeletonData;
}  // namespace engine

namespace kobumi {

using namespace engine;

using ScenePtr = std::shared_ptr<Scene>;

}  // namespace kobumi
