// Holds the built skeletons and silhouettes against the worlds' tables.
#include <functional>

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

void expectAnimations(const SkeletonData& data, const Animal& animal) {
  using Animation = SkeletonData::Animation;
  const auto named = [](const std::string& name, const auto& seconds) {
    return testing::Contains(testing::AllOf(testing::Field(&Animation::name, name),
                                            testing::Field(&Animation::duration, seconds)));
  };
  const auto withinTheBusyTime = testing::AllOf(testing::Gt(0.5f), testing::Lt(2.25f));
  EXPECT_THAT(data.animations, named(animal.idleAnimation(), testing::Ge(1)));
  EXPECT_THAT(data.animations, named(animal.tapAnimation(1), withinTheBusyTime));
  EXPECT_THAT(data.animations, named(animal.tapAnimation(2), withinTheBusyTime));
}

using CastTest = WorldsTest;

TEST_F(CastTest, EveryAnimalHasItsAnimationsAndFitsItsSilhouetteAndDots) {
  start();
  for (const Habitat* habitat : allHabitats()) {
    for (const Animal& animal : habitat->animals) {
      SCOPED_TRACE(animal.name);
      const Cover silhouette(*app, [&](Node& scene) {
        addSprite(scene, animal.silhouetteImage, animal.puzzleCentre);
      });
      for (const Vec2 point : animal.outline) {
        EXPECT_TRUE(silhouette.hasEdgeNear(point)) << testing::PrintToString(point);
      }

      const Skeleton* skeleton = nullptr;
      const Cover setupPose(*app, [&](Node& scene) {
        const auto [position, scale] = habitat->puzzleSkeleton;
        skeleton = &addSkeleton(scene, habitat->skeletonOf(animal), scale, position);
      });
      EXPECT_GT(setupPose.likeness(silhouette), 0.93);
      expectAnimations(skeleton->data(), animal);
    }
  }
}

}  // namespace
}  // namespace kobumi::harness
