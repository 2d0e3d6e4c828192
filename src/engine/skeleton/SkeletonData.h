// A skeleton as its JSON and atlas files describe it: bones, the slots in which they
// carry pictures, and animations. Any number of Skeleton nodes can share it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/Timeline.h"

namespace engine {

class Texture;

struct SkeletonData {
  struct BonePose {
    Vec2 position;
    // Anticlockwise, as in the file.
    float rotation = 0;
    Vec2 scale{1, 1};

    Transform transform() const { return Transform::of(position, -rotation, scale); }
  };

  struct Bone {
    static constexpr int kNoParent = -1;

    std::string name;
    // Comes before its children.
    int parent = kNoParent;
    BonePose setup;
  };

  struct Attachment {
    std::shared_ptr<Texture> page;
    Rect texels;
    // In the bone's space.
    Corners corners;
    Tint tint;
  };

  struct SlotPose {
    const Attachment* attachment = nullptr;
    Tint tint;
  };

  struct Slot {
    std::string name;
    int bone = 0;
    std::map<std::string, Attachment, std::less<>> attachments;
    SlotPose setup;
  };

  // Counts from the setup pose.
  struct BoneMotion {
    int bone = 0;
    Timeline<float> rotate;
    Timeline<Vec2> translate;
    Timeline<Vec2> scale;
  };

  struct SlotMotion {
    int slot = 0;
    Timeline<Tint> color;
    Timeline<const Attachment*> attachment;
  };

  struct Animation {
    std::string name;
    float duration = 0;
    std::vector<BoneMotion> bones;
    std::vector<SlotMotion> slots;
  };

  // Of the JSON file.
  std::string path;
  std::vector<Bone> bones;
  // In drawing order.
  std::vector<Slot> slots;
  std::vector<Animation> animations;

  // Null, and one log line, when a file is missing or malformed. Meshes, constraints, events and
  // the like are logged and skipped.
  static std::shared_ptr<const SkeletonData> read(const std::string& jsonPath,
                                                  const std::string& atlasPath, float scale);
};

}  // namespace engine
