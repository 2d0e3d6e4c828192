/*
 * Plays animations on numbered tracks and turns the result into pictures to draw. Setting,
 * queueing and advancing animations mark the pose stale, and pose() works it out at the next look:
 * first the setup pose, then the tracks in rising order, then each bone's transform through its
 * parent. localBox() and draw() both reach it through forEachPicture(). Tracks and slot poses
 * point into data_, so they must be replaced whenever it is.
 */
#include "engine/skeleton/Skeleton.h"

#include <optional>
#include <utility>

#include "engine/Log.h"
#include "engine/render/DrawList.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) { setData(std::move(data)); }

void Skeleton::setData(std::shared_ptr<const SkeletonData> data) {
  // The queued plays point at animations inside the old data, so they go before it is released.
  tracks_.clear();
  // Empty data stands in for null, so data_ can be dereferenced everywhere.
  data_ = data ? std::move(data) : std::make_shared<SkeletonData>();
  setToSetupPose();
}

void Skeleton::setAnimation(int track, std::string_view name, bool loop) {
  // The whole track is replaced, so its queue is dropped and its time starts again at 0.
  if (const auto* animation = find(name)) tracks_[track] = {.queue = {{animation, loop}}};
  pose_.stale = true;
  noteChange();
}

void Skeleton::addAnimation(int track, std::string_view name, bool loop) {
  // The track is created only once the name is found, so no track ever has an empty queue.
  // animation(), animate() and pose() call front() relying on that.
  if (const auto* animation = find(name)) tracks_[track].queue.push_back({animation, loop});
  pose_.stale = true;
  noteChange();
}

std::string_view Skeleton::animation(int track) const {
  const auto found = tracks_.find(track);
  if (found == tracks_.end()) return {};
  return found->second.queue.front().animation->name;
}

void Skeleton::clearTracks() {
  // Brings the pose up to date while the tracks still exist. Without tracks pose() no longer
  // resets the bones, so this pose stays.
  pose();
  tracks_.clear();
}

void Skeleton::setToSetupPose() {
  // Tracks that are still playing are applied again on top of this at the next pose().
  resetPose();
  pose_.stale = true;
  noteChange();
}

const SkeletonData::Animation* Skeleton::find(std::string_view name) const {
  const auto found = std::ranges::find(data_->animations, name, &SkeletonData::Animation::name);
  if (found != data_->animations.end()) return &*found;
  if (!data_->path.empty()) logOnce("Cannot find the animation ", name, " in ", data_->path);
  return nullptr;
}

void Skeleton::animate(float seconds) {
  for (auto& [index, track] : tracks_) {
    const float before = track.time;
    const std::size_t queued = track.queue.size();
    track.time += seconds * timeScale_;
    // One animation ends a step at most, so that even one shorter than a step is seen. The time
    // that it did not need goes to the next, which may then stand at its end for that step.
    if (track.queue.size() > 1 && track.time >= track.queue.front().animation->duration) {
      // With a duration of 1, a time of 0.9 and a step of 0.3, the next animation starts at 0.2. A
      // looping one has its time wrapped while it is alone, so it leaves at the end of its current
      // round.
      track.time -= track.queue.front().animation->duration;
      track.queue.pop_front();
    }
    const auto [animation, loop] = track.queue.front();
    if (track.queue.size() == 1) {
      // Only the last in the queue wraps or stops at its end; one with a successor keeps its
      // surplus time for the next step. The test for a duration above 0 keeps fmod from dividing
      // by zero.
      track.time = loop && animation->duration > 0 ? std::fmod(track.time, animation->duration)
                                                   : std::min(track.time, animation->duration);
    }
    pose_.stale = true;
    // An animation that has come to its end holds its last pose.
    if (track.time != before || track.queue.size() != queued) noteChange();
  }
}

const Skeleton::Pose& Skeleton::pose() const {
  if (!std::exchange(pose_.stale, false)) return pose_;
  // Without tracks the bones and slots are left alone, which is what lets clearTracks() keep the
  // last pose.
  if (!tracks_.empty()) resetPose();
  for (const auto& [index, track] : tracks_) apply(*track.queue.front().animation, track.time);

  pose_.boneToSkeleton.clear();
  for (std::size_t bone = 0; bone < pose_.bones.size(); ++bone) {
    const int parent = data_->bones[bone].parent;
    const Transform own = pose_.bones[bone].transform();
    // A parent has a lower index than its children, so its transform is already in the list.
    pose_.boneToSkeleton.push_back(
        parent == SkeletonData::Bone::kNoParent ? own : pose_.boneToSkeleton[parent] * own);
  }
  return pose_;
}

void Skeleton::resetPose() const {
  pose_.bones.clear();
  pose_.slots.clear();
  for (const auto& bone : data_->bones) pose_.bones.push_back(bone.setup);
  for (const auto& slot : data_->slots) pose_.slots.push_back(slot.setup);
}

// Bone values are set from the setup pose and not added to what a lower track left: with a setup
// rotation of 30 and a key of 15 the bone stands at 45, whatever was there. A timeline without
// keys leaves the lower track's value, but one whose first key is still to come puts the bone back
// to its setup value.
void Skeleton::apply(const SkeletonData::Animation& animation, float time) const {
  for (const auto& motion : animation.bones) {
    const auto& setup = data_->bones[motion.bone].setup;
    auto& bone = pose_.bones[motion.bone];
    if (!motion.rotate.keys.empty()) bone.rotation = setup.rotation + motion.rotate.at(time, 0);
    if (!motion.scale.keys.empty()) bone.scale = setup.scale * motion.scale.at(time, {1, 1});
    if (!motion.translate.keys.empty()) {
      bone.position = setup.position + motion.translate.at(time, {});
    }
  }
  for (const auto& motion : animation.slots) {
    auto& slot = pose_.slots[motion.slot];
    // Before their first key, picture and colour keep what the setup pose or a lower track gave.
    slot = {motion.attachment.at(time, slot.attachment), motion.color.at(time, slot.tint)};
  }
}

// Calls visit(attachment, its corners in the node's space, its tint), from back to front.
template <class Visit>
void Skeleton::forEachPicture(const Visit& visit) const {
  const Pose& now = pose();
  for (std::size_t slot = 0; slot < now.slots.size(); ++slot) {
    const auto& [attachment, tint] = now.slots[slot];
    if (attachment == nullptr) continue;
    const Transform& bone = now.boneToSkeleton[data_->slots[slot].bone];
    visit(*attachment, bone(attachment->corners), tint * attachment->tint);
  }
}

Rect Skeleton::localBox() const {
  std::optional<Rect> box;
  forEachPicture([&box](const SkeletonData::Attachment&, const Corners& corners, const Tint&) {
    const Rect own = Rect::around(corners);
    // The first picture starts the box by itself; starting from an empty Rect would draw the
    // origin into it.
    const Rect sofar = box.value_or(own);
    box = Rect::around(Corners{
        {own.origin(), {own.right(), own.top()}, sofar.origin(), {sofar.right(), sofar.top()}}});
  });
  return box.value_or(Rect{});
}

void Skeleton::draw(DrawList& list, const Transform& toScreen, const Tint& tint) {
  forEachPicture(
      [&](const SkeletonData::Attachment& picture, const Corners& corners, const Tint& own) {
        list.add(toScreen(corners), *picture.page, picture.texels, own * tint);
      });
}

}  // namespace engine
