// Holds the built skeletons and silhouettes against the worlds' tables.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>

#include "engine/scene/Director.h"
#include "runtime/Stage.h"
#include "worlds/WorldsTest.h"

namespace kobumi::harness {
namespace {

constexpr int kDotReach = 30;
// A silhouette's pale rim is not part of its shape.
constexpr int kSolid = 240;

// Which points of the design area a node covers when it is drawn.
class Cover {
 public:
  using Add = std::function<void(Node& scene)>;

  // Whatever is solid looks the same on black as on white.
  Cover(App& app, const Add& add)
      : onBlack_(draw(app, add, kBlack)), onWhite_(draw(app, add, kWhite)) {}

  bool has(int x, int y) const {
    const int row = onBlack_.height() - 1 - y;
    if (x < 0 || x >= onBlack_.width() || y < 0 || row < 0) return false;
    return 255 - (onWhite_.at(x, row).g - onBlack_.at(x, row).g) >= kSolid;
  }

  bool hasEdgeNear(Vec2 point) const {
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    for (int dy = -kDotReach; dy <= kDotReach; ++dy) {
      for (int dx = -kDotReach; dx <= kDotReach; ++dx) {
        if (std::hypot(dx, dy) <= kDotReach && has(x + dx, y + dy) != has(x, y)) return true;
      }
    }
    return false;
  }

  // The share of what either covers that both cover.
  double likeness(const Cover& other) const {
    double both = 0;
    double either = 0;
    for (int y = 0; y < onBlack_.height(); y += 2) {
      for (int x = 0; x < onBlack_.width(); x += 2) {
        both += has(x, y) && other.has(x, y);
        either += has(x, y) || other.has(x, y);
      }
    }
    return both / either;
  }

 private:
  static Image draw(App& app, const Add& add, Rgb background) {
    const auto scene = std::make_shared<Scene>();
    addWash(*scene, background);
    add(*scene);
    director().replaceScene(scene);
    app.step();
    return app.capture();
  }

  Image onBlack_;
  Image onWhite_;
};

using Animation = SkeletonData::Animation;

void expectAnimations(const SkeletonData& data, const Animal& animal) {
  const auto named = [](const std::string& name, const auto& seconds) {
    return testing::Contains(testing::AllOf(testing::Field(&Animation::name, name),
                                            testing::Field(&Animation::duration, seconds)));
  };
  const auto withinTheBusyTime = testing::AllOf(testing::Gt(0.5f), testing::Lt(2.25f));
  EXPECT_THAT(data.animations, named(animal.idleAnimation(), testing::Ge(1)));
  EXPECT_THAT(data.animations, named(animal.tapAnimation(1), withinTheBusyTime));
  EXPECT_THAT(data.animations, named(animal.tapAnimation(2), withinTheBusyTime));
}

const Animation* findAnimation(const SkeletonData& data, const std::string& name) {
  const auto found = std::ranges::find(data.animations, name, &Animation::name);
  return found == data.animations.end() ? nullptr : &*found;
}

template <class Value>
bool varies(const Timeline<Value>& timeline) {
  return std::ranges::any_of(
      timeline.keys, [&](const auto& key) { return !(key.value == timeline.keys.front().value); });
}

// The idle loop comes back to the pose it starts from, shuts the eyes once, and with the taps moves
// at least five parts.
void expectLivelyLoop(const SkeletonData& data, const Animal& animal) {
  const Animation* idle = findAnimation(data, animal.idleAnimation());
  ASSERT_NE(idle, nullptr);
  const float end = idle->duration;
  for (const auto& motion : idle->bones) {
    SCOPED_TRACE(data.bones[motion.bone].name);
    EXPECT_NEAR(motion.rotate.at(0, 0), motion.rotate.at(end, 0), 0.1);
    const Vec2 moved = motion.translate.at(end, {}) - motion.translate.at(0, {});
    EXPECT_LT(std::hypot(moved.x, moved.y), 0.5);
    const Vec2 grown = motion.scale.at(end, {1, 1}) - motion.scale.at(0, {1, 1});
    EXPECT_LT(std::max(std::abs(grown.x), std::abs(grown.y)), 0.002);
  }
  for (const auto& motion : idle->slots) {
    SCOPED_TRACE(data.slots[motion.slot].name);
    const SkeletonData::SlotPose setup = data.slots[motion.slot].setup;
    EXPECT_EQ(motion.attachment.at(0, setup.attachment),
              motion.attachment.at(end, setup.attachment));
    EXPECT_NEAR(motion.color.at(0, setup.tint).a, motion.color.at(end, setup.tint).a, 0.01);
  }
  EXPECT_TRUE(std::ranges::any_of(idle->slots, [](const auto& motion) {
    return varies(motion.attachment);
  })) << "no blink";

  std::set<int> moving;
  for (const Animation& animation : data.animations) {
    for (const auto& motion : animation.bones) {
      if (varies(motion.rotate) || varies(motion.translate) || varies(motion.scale)) {
        moving.insert(motion.bone);
      }
    }
  }
  EXPECT_GE(moving.size(), 5U);
}

class CastTest : public WorldsTest {
 protected:
  // Calls `check` for every animal of every world, with its silhouette as its puzzle shows it.
  template <class Check>
  void forEachAnimal(const Check& check) {
    start();
    for (const Habitat* habitat : allHabitats()) {
      for (const Animal& animal : habitat->animals) {
        SCOPED_TRACE(animal.name);
        const Cover silhouette(*app, [&](Node& scene) {
          addSprite(scene, animal.silhouetteImage, animal.puzzleCentre);
        });
        check(*habitat, animal, silhouette);
      }
    }
  }

  // Where the puzzle reveals it.
  static Skeleton& addRevealed(Node& scene, const Habitat& habitat, const Animal& animal) {
    const auto [position, scale] = habitat.puzzleSkeleton;
    return addSkeleton(scene, habitat.skeletonOf(animal), scale, position);
  }
};

TEST_F(CastTest, EveryAnimalHasItsAnimationsAndFitsItsSilhouetteAndDots) {
  forEachAnimal([&](const Habitat& habitat, const Animal& animal, const Cover& silhouette) {
    for (const Vec2 point : animal.outline) {
      EXPECT_TRUE(silhouette.hasEdgeNear(point)) << testing::PrintToString(point);
    }

    const Skeleton* skeleton = nullptr;
    const Cover setupPose(*app,
                          [&](Node& scene) { skeleton = &addRevealed(scene, habitat, animal); });
    EXPECT_GT(setupPose.likeness(silhouette), 0.93);
    expectAnimations(skeleton->data(), animal);
    expectLivelyLoop(skeleton->data(), animal);
  });
}

// Revealed in its puzzle, the animal comes alive where its silhouette was, and stays there through
// the first second of its idle loop, before it reacts.
TEST_F(CastTest, EveryAnimalComesAliveOnItsSilhouette) {
  constexpr double kLeastLikeness = 0.85;
  constexpr std::array kMoments{Director::kStep, 0.25, 0.5, 0.75, 1.0};
  forEachAnimal([&](const Habitat& habitat, const Animal& animal, const Cover& silhouette) {
    double worst = 1;
    for (const double moment : kMoments) {
      const Cover pose(*app, [&](Node& scene) {
        Skeleton& skeleton = addRevealed(scene, habitat, animal);
        skeleton.setAnimation(0, animal.idleAnimation(), true);
        // One step at this speed reaches the moment.
        skeleton.setTimeScale(static_cast<float>(moment / Director::kStep));
      });
      worst = std::min(worst, pose.likeness(silhouette));
    }
    RecordProperty(std::string(animal.name), testing::PrintToString(worst));
    EXPECT_GE(worst, kLeastLikeness);
  });
}

// The mascot on the menu and the goodbye, and the pigeons perched in the egg game.
TEST_F(CastTest, CharactersOutsideTheWorldsHaveTheAnimationsTheScreensPlay) {
  const struct {
    std::string skeleton;
    std::vector<std::string> animations;
  } kCases[] = {
      {"kobumi/skeleton", {"Idle", "Klik1", "Klik2"}},
      {"bye", {"Bye"}},
      {"udara/dara/skeleton", {"stop"}},
  };
  start();
  for (const auto& [name, animations] : kCases) {
    SCOPED_TRACE(name);
    const auto scene = std::make_shared<Scene>();
    const SkeletonData& data = addSkeleton(*scene, name, 1, {}).data();
    for (const std::string& animation : animations) {
      const Animation* found = findAnimation(data, animation);
      ASSERT_NE(found, nullptr) << animation;
      EXPECT_GT(found->duration, 0.5f) << animation;
    }
  }
}

}  // namespace
}  // namespace kobumi::harness
