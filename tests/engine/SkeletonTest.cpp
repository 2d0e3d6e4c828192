/*
 * Checks skeletons by loading small JSON and atlas texts, playing animations and comparing the
 * centre of the bounding box with positions worked out by hand. The fixture's load writes both
 * texts to the same two names, reads them as SkeletonData and adds a Skeleton to the scene. Time
 * moves only through wait or the director's steps, after which the box shows the pose. The last
 * tests cover shared data, skipped features and broken files, where the log has to name what went
 * wrong.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/render/DrawList.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The second region keeps only the right 20 of its 40 columns. Fitted to a bar that runs from 0 to
// 40 along the arm, it covers 20 to 40, so its centre is at 30 instead of 20.
constexpr std::string_view kAtlas = R"(
page.png
size: 64,64
filter: Linear,Linear
bar
  rotate: false
  xy: 0, 0
  size: 40, 10
  orig: 40, 10
  offset: 0, 0
half
  rotate: true
  xy: 48, 0
  size: 20, 10
  orig: 40, 10
  offset: 20, 0
)";

// An arm at (100, 0) that carries a 40 x 10 bar by its left end.
constexpr std::string_view kArm = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100}],
  "slots": [{"name": "hand", "bone": "arm", "attachment": "bar"}],
  "skins": {"default": {"hand": {"bar": {"x": 20, "width": 40, "height": 10},
                                 "half": {"x": 20, "width": 40, "height": 10}}}},
  "animations": {
    "raise": {"bones": {"arm": {"rotate": [{"time": 0}, {"time": 0.5, "angle": 450}]}}},
    "slide": {"bones": {"root": {"translate": [{"time": 0}, {"time": 1, "y": 100}]}}},
    "jerk": {"bones": {"root": {"translate": [{"curve": "stepped"}, {"time": 1, "y": 100}]}}},
    "ease": {"bones": {"root": {"translate": [{"curve": [0.42, 0, 1, 1]}, {"time": 1, "y": 100}]}}},
    "grow": {"bones": {"root": {"scale": [{"time": 0}, {"time": 1, "x": 3}]}}},
    "swap": {"slots": {"hand": {"attachment": [{"time": 0.25, "name": "half"}, {"time": 1}]}}},
    "fade": {"slots": {"hand": {"color": [{"color": "ffffffff"}, {"time": 1, "color": "ffffff00"}]}}},
    "lift": {"bones": {"root": {"translate": [{"time": 0}, {"time": 0.11, "y": 110}]}}},
    "blip": {"bones": {"root": {"translate": [{"x": 500}, {"time": 0.005, "x": 500}]}}},
    "drift": {"bones": {"root": {"translate": [{"time": 0}, {"time": 1, "x": 1000}]}}}
  }
})";

class SkeletonTest : public EngineTest {
 protected:
  SkeletonTest() { writePicture("page.png", Image(64, 64)); }

  // Writes the files on each call, even with the same text, so a test can change a file under
  // skeletons that are already live.
  Skeleton& load(std::string_view json, std::string_view atlas = kAtlas, float scale = 1) {
    files().write("s.json", json);
    files().write("s.atlas", atlas);
    return add<Skeleton>(SkeletonData::read("s.json", "s.atlas", scale));
  }
};

TEST_F(SkeletonTest, TheBoxIsRightWhileHiddenAndBeforeTheFirstFrame) {
  Skeleton& arm = load(kArm, kAtlas, 0.5f);
  arm.setVisible(false);
  arm.setPosition({500, 300});
  arm.setScale({-1, 1});
  EXPECT_EQ(arm.contentSize(), Size{});
  // At half scale the arm is at 50 and the bar's centre 10 further, at 60. Mirrored, that is 500 -
  // 60 = 440, and a bar 20 x 5 around (440, 300) starts at (430, 297.5).
  EXPECT_EQ(arm.boundingBox(), (Rect{430, 297.5f, 20, 5}));
}

TEST_F(SkeletonTest, TimelinesPoseTheBonesAndSlotsAndHoldTheirLastKeys) {
  const struct {
    const char* name;
    Vec2 middle;
    // Where the animation rests after its end; the swap ends with the hand empty.
    Vec2 end;
  } kCases[] = {
      {"raise", {100, 20}, {100, 20}}, {"slide", {120, 50}, {120, 100}},
      {"jerk", {120, 0}, {120, 100}},  {"ease", {120, 31.5f}, {120, 100}},
      {"grow", {240, 0}, {360, 0}},    {"swap", {130, 0}, {0, 0}},
  };
  Skeleton& arm = load(kArm);
  for (const auto& [name, middle, end] : kCases) {
    // All cases use one skeleton and one track, so a pose left over from the animation before
    // would shift the next centre.
    arm.setAnimation(0, name, false);
    wait(0.5);
    EXPECT_THAT(arm.boundingBox().centre(), IsWithin(0.1f, middle)) << name;
    wait(1);
    EXPECT_THAT(arm.boundingBox().centre(), IsWithin(0.1f, end)) << name;
  }
}

TEST_F(SkeletonTest, AQueuedAnimationStartsWhenTheOneBeforeItEnds) {
  Skeleton& arm = load(kArm);
  arm.setTimeScale(2);
  arm.setAnimation(0, "grow", false);
  arm.addAnimation(0, "slide", true);
  // At double speed 0.45 s is 0.9 s of an animation that lasts 1 s. After 0.8 s more, 2.5 s have
  // played, of which 1.5 s belong to the looping slide, so it is half way through its second
  // round.
  wait(0.45);
  EXPECT_EQ(arm.animation(0), "grow");
  wait(0.8);
  EXPECT_EQ(arm.animation(0), "slide");
  EXPECT_THAT(arm.boundingBox().centre(), IsAt(120, 50, 0.1f));
  // An unknown name changes nothing on the track, and the two calls share one line in the log.
  arm.setAnimation(0, "missing", false);
  arm.addAnimation(0, "missing", false);
  EXPECT_EQ(arm.animation(0), "slide");
  EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("missing")));

  // Cleared between two looks, the pose stays where the last step left it.
  wait(0.1);
  arm.clearTracks();
  wait(1);
  EXPECT_THAT(arm.boundingBox().centre(), IsAt(120, 70, 0.1f));
  arm.setToSetupPose();
  EXPECT_THAT(arm.boundingBox().centre(), IsAt(120, 0));
}

// The arm lifts for 0.11 s, which ends 0.0067 s into the seventh step; blips aside for 0.005 s,
// less than that step's leftover; and then drifts one point a millisecond. Each moment tells the
// queue's right order and times from a fault.
TEST_F(SkeletonTest, AnimatedValuesCountFromTheSetupPose) {
  // The arm stands upright, twice as long, so its bar's centre is at (100, 40).
  constexpr std::string_view kBent = R"({
    "bones": [{"name": "root"},
              {"name": "arm", "parent": "root", "x": 100, "rotation": 90, "scaleX": 2}],
    "slots": [{"name": "hand", "bone": "arm", "attachment": "bar"}],
    "skins": {"default": {"hand": {"bar": {"x": 20, "width": 40, "height": 10}}}},
    "animations": {
      "turn": {"bones": {"arm": {"rotate": [{"time": 0}, {"time": 1, "angle": 90}]}}},
      "stretch": {"bones": {"arm": {"scale": [{"time": 0}, {"time": 1, "x": 1.5}]}}},
      "shift": {"bones": {"arm": {"translate": [{"time": 0}, {"time": 1, "y": 50}]}}}
    }
  })";
  // Rotation and translation add to the setup pose, and scale multiplies it: 90 + 90 points the
  // arm left, to 100 - 40 = 60; 2 x 1.5 puts the centre 3 x 20 = 60 up; and 40 + 50 gives 90.
  const std::pair<const char*, Vec2> kEnds[] = {
      {"turn", {60, 0}}, {"stretch", {100, 60}}, {"shift", {100, 90}}};
  Skeleton& arm = load(kBent);
  EXPECT_THAT(arm.boundingBox().centre(), IsAt(100, 40, 0.1f));
  for (const auto& [name, end] : kEnds) {
    arm.setAnimation(0, name, false);
    wait(1);
    EXPECT_THAT(arm.boundingBox().centre(), IsWithin(0.1f, end)) << name;
  }
}

TEST_F(SkeletonTest, EachQueuedAnimationStartsAtItsBeginningAndNoneIsSkipped) {
  const struct {
    int steps;
    Vec2 centre;
    const char* tells;
  } kMoments[] = {
      {6, {120, 100}, "lift plays first"},
      {7, {620, 0}, "blip, though shorter than the leftover, is seen at its end"},
      {8, {138.33f, 0}, "drift starts when blip ends, at 0.115 s"},
      {60, {1005, 0}, "drift keeps the time carried over"},
      {120, {1120, 0}, "drift holds its last pose"},
  };
  Skeleton& arm = load(kArm);
  arm.setAnimation(0, "lift", false);
  arm.addAnimation(0, "blip", false);
  arm.addAnimation(0, "drift", false);
  // The step count runs on from one moment to the next, so each row gives steps since the start.
  for (int steps = 0; const auto& moment : kMoments) {
    for (; steps < moment.steps; ++steps) director().step();
    EXPECT_THAT(arm.boundingBox().centre(), IsWithin(0.1f, moment.centre)) << moment.tells;
  }
}

TEST_F(SkeletonTest, HigherTracksPlayOverLowerOnesAndTheNodesTintApplies) {
  Skeleton& arm = load(kArm);
  // Set out of order on purpose: the track's number decides, not the order of the calls. At 0.5 s
  // the stepped jerk would leave y at 0, but the slide above it gives 50, so the bar's lower edge
  // is at 45.
  arm.setAnimation(1, "slide", false);
  arm.setAnimation(0, "jerk", false);
  arm.setAnimation(2, "fade", false);
  arm.setColor({255, 0, 0});
  arm.setOpacity(128);
  wait(0.5);
  DrawList list;
  director().draw(list, {1024, 768});
  ASSERT_EQ(list.vertices().size(), 4);
  EXPECT_THAT(list.vertices()[0].position, IsAt(100, 768 - 45));
  // Half from the fade times 128 / 255 from the node leaves about a quarter, or 64. Red is 64 as
  // well because the colour is multiplied by its alpha.
  EXPECT_EQ(list.vertices()[0].color, (Pixel{64, 0, 0, 64}));
}

TEST_F(SkeletonTest, LiveSkeletonsShareTheirDataUntilAFileChanges) {
  const Skeleton& first = load(kArm);
  const Skeleton& again = load(kArm);
  EXPECT_EQ(&first.data(), &again.data());

  const Skeleton& scaled = load(kArm, kAtlas, 0.5f);
  EXPECT_NE(&scaled.data(), &first.data());

  std::string moved(kArm);
  // Replaces the first match, 8 characters long, which is the arm's position. The skeleton loaded
  // earlier keeps its own data although the file has changed.
  moved.replace(moved.find("\"x\": 100"), 8, "\"x\": 300");
  const Skeleton& edited = load(moved);
  EXPECT_NE(&edited.data(), &first.data());
  EXPECT_EQ(edited.data().bones.at(1).setup.position.x, 300);
  EXPECT_EQ(first.data().bones.at(1).setup.position.x, 100);
}

TEST_F(SkeletonTest, AFeatureBeyondOursIsLoggedAndSkipped) {
  const Skeleton& skeleton = load(R"({"bones": [{"name": "r"}], "ik": [],
      "slots": [{"name": "s", "bone": "r", "attachment": "net"}],
      "skins": {"default": {"s": {"net": {"type": "mesh"}}}}})");
  // The bone survives, so what is not supported is left out without giving up the rest of the
  // file.
  EXPECT_EQ(skeleton.data().bones.size(), 1);
  EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("\"ik\""), HasSubstr("\"mesh\"")));
}

TEST_F(SkeletonTest, ABadFileGivesOneLineAndASkeletonThatShowsNothing) {
  // A parser that recursed without a limit would run out of stack on this many open brackets.
  const std::string deep(100'000, '[');
  const struct {
    std::string_view json;
    std::string_view atlas;
    const char* named;
  } kCases[] = {
      {"", kAtlas, "s.json"},
      {kArm.substr(0, 200), kAtlas, "s.json"},
      {deep, kAtlas, "s.json"},
      {R"({"bones": 7})", kAtlas, "s.json"},
      {R"({"bones": [{"name": "a", "parent": "a"}]})", kAtlas, "s.json"},
      {kArm, "page.png\nother\n xy: 0,0\n size: 1,1", "s.json"},
      {kArm, "", "s.atlas"},
      {kArm, "page.png\nbar\n xy: here", "s.atlas"},
      {kArm, "gone.png\nbar\n xy: 0,0\n size: 1,1", "gone.png"},
  };
  for (const auto& row : kCases) {
    // A line is written once a run, and each case here stands for a run of its own.
    forgetLinesLoggedOnce();
    Skeleton& skeleton = load(row.json, row.atlas);
    // Playing an animation on a skeleton without data must not add a line about its name to the
    // one for the file.
    skeleton.setAnimation(0, "slide", true);
    wait(0.1);
    EXPECT_EQ(skeleton.boundingBox(), Rect{});
    // Cut to 60 characters, or a failure of the deep case would print all its brackets.
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr(row.named))) << row.json.substr(0, 60);
  }
}

}  // namespace
}  // namespace engine
