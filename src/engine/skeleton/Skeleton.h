// An animated character. Its content size is zero and its position is the skeleton's origin; its
// bounding box is that of the current pose, whether it is shown or not.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class Skeleton : public Node {
 public:
  // Without data it shows nothing and ignores every animation.
  explicit Skeleton(std::shared_ptr<const SkeletonData> data = nullptr);

  const SkeletonData& data() const { return *data_; }
  void setData(std::shared_ptr<const SkeletonData> data);

  // Higher tracks play over lower ones. An unknown name is logged and changes nothing.
  void setAnimation(int track, std::string_view name, bool loop);
  // Starts when the animation before it ends, or ends its current round.
  void addAnimation(int track, std::string_view name, bool loop);
  // Empty when the track plays nothing.
  std::string_view animation(int track) const;
  // The pose stays as it is.
  void clearTracks();
  void setToSetupPose();

  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale; }

  Rect localBox() const override;

 protected:
  void animate(float seconds) override;
  void draw(DrawList& list, const Transform& toScreen, const Tint& tint) override;

 private:
  struct Play {
    const SkeletonData::Animation* animation;
    bool loop;
  };

  struct Track {
    // The first one is playing.
    std::deque<Play> queue;
    float time = 0;
  };

  // Worked out only when somebody looks, so a hidden skeleton costs next to nothing.
  struct Pose {
    std::vector<SkeletonData::BonePose> bones;
    std::vector<SkeletonData::SlotPose> slots;
    std::vector<Transform> boneToSkeleton;
    bool stale = true;
  };

  const SkeletonData::Animation* find(std::string_view name) const;
  const Pose& pose() const;
  void resetPose() const;
  void apply(const SkeletonData::Animation& animation, float time) const;
  template <class Visit>
  void forEachPicture(const Visit& visit) const;

  std::shared_ptr<const SkeletonData> data_;
  std::map<int, Track> tracks_;
  float timeScale_ = 1;
  mutable Pose pose_;
};

}  // namespace engine
