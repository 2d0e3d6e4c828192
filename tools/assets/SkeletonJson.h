// Writes a rig as the skeleton JSON that the engine reads. Each part is one bone, one slot and one
// attachment, all under the part's name.
#pragma once

#include <map>
#include <string>

#include "assets/Image.h"
#include "assets/Rig.h"

namespace kobumi::assets {

// The boxes say, by part, which piece of the drawing its picture in the atlas covers.
std::string skeletonJson(const Rig& rig, const std::map<std::string, Box>& boxes);

}  // namespace kobumi::assets
