// Named pieces of textures, and the cache that reads them from texture packs.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Texture;
struct SpriteFrame;
using FramePtr = std::shared_ptr<const SpriteFrame>;

struct SpriteFrame {
  // The name in its pack, or the path of its file.
  std::string name;
  std::shared_ptr<Texture> texture;
  // Where the picture lies in the texture: pixels from the top left.
  Rect texels;
  // The whole picture, in points, with the transparent margins that the pack trimmed away.
  Size size;
  // What is left of it after trimming.
  Rect shown;

  // An untrimmed frame of a part of a texture, sized by the content scale.
  static FramePtr of(std::string name, std::shared_ptr<Texture> texture, const Rect& texels);
  // The whole of a picture file; null, and logged, when it cannot be read.
  static FramePtr fromFile(const std::string& path);
};

class FrameCache {
 public:
  // Adds the frames of a frame list. A list that is loaded already is left alone; one that cannot
  // be read is logged and adds nothing.
  void addFrames(const std::string& listPath, const std::string& texturePath);
  void removeFrames(const std::string& listPath);
  bool isLoaded(const std::string& listPath) const { return lists_.contains(listPath); }

  // Null, and logged, when no loaded list has the name.
  FramePtr find(std::string_view name) const;

 private:
  std::map<std::string, FramePtr, std::less<>> frames_;
  std::map<std::string, std::vector<SpriteFrame>> lists_;
};

// The running engine's.
FrameCache& frames();

}  // namespace engine
