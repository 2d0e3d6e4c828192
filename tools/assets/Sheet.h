// Many pictures packed into one texture, and the two texts that say where each one lies.
//
// The engine draws small sprites from half- and quarter-size copies of the texture. So that those
// never blend neighbours, frames start on multiples of 4, lie 8 pixels apart, and repeat their edge
// pixels outwards, which also lets backdrops join without a seam.
#pragma once

#include <string>
#include <vector>

#include "assets/Image.h"

namespace kobumi::assets {

class Sheet {
 public:
  struct Frame {
    std::string name;
    Box whole;  // the picture before trimming
    Box kept;   // what trimming left of it
    Image pixels;
    Box place;  // in the texture
  };

  // Trims the picture to its ink and one transparent pixel around that, and says what is kept.
  Box add(const std::string& name, const Image& picture);

  // Places the frames in as small a texture as it can find. Throws if the largest is too small.
  Image pack();

  // These two describe the texture that `pack` gave: a property list, and a skeleton's atlas.
  std::string frameList() const;
  std::string atlas(const std::string& pageName) const;

 private:
  std::vector<Frame> frames_;
  Box texture_;
};

}  // namespace kobumi::assets
