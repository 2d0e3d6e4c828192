/*
 * Runs actions and schedules on nodes of a live scene, lets time pass with wait, and compares
 * where the nodes stand, how they look or which callbacks ran. Callbacks made by note append their
 * letter to one shared string, which thus records both the calls and their order. An 'X' stands
 * for a call that must never come.
 */
#include "engine/actions/Actions.h"

#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ActionsTest : public EngineTest {
 protected:
  auto note(char letter) {
    return [this, letter] { notes += letter; };
  }

  std::string notes;
  Node& node = add();
};

TEST_F(ActionsTest, PathsPassTheirMiddleAndEndExactly) {
  const struct {
    const char* name;
    Action action;
    Vec2 middle;
    Vec2 end;
  } kCases[] = {
      {"moveBy", moveBy(1, {100, 0}), {60, 20}, {110, 20}},
      {"moveTo", moveTo(1, {110, 120}), {60, 70}, {110, 120}},
      {"jumpBy", jumpBy(1, {100, 0}, 50, 1), {60, 70}, {110, 20}},
      {"jumpTo lands between two jumps", jumpTo(1, {10, 120}, 50, 2), {10, 70}, {10, 120}},
      {"bezierTo", bezierTo(1, {10, 100}, {90, 100}, {90, 20}), {50, 80}, {90, 20}},
      {"sine out", easeSineOut(moveBy(1, {100, 0})), {80.71f, 20}, {110, 20}},
      {"back in", easeBackIn(moveBy(1, {100, 0})), {1.23f, 20}, {110, 20}},
      {"back out", easeBackOut(moveBy(1, {100, 0})), {118.77f, 20}, {110, 20}},
      {"bounce out", easeBounceOut(moveBy(1, {100, 0})), {86.56f, 20}, {110, 20}},
      {"together they add up",
       spawn(moveTo(1, {110, 20}), moveBy(1, {0, 40})),
       {60, 40},
       {110, 60}},
  };
  // Halfway, jumpBy is at its peak, 20 + 50 = 70, while jumpTo with two jumps touches down between
  // them at (20 + 120) / 2 = 70. The Bezier's middle is (10 + 3*10 + 3*90 + 90) / 8 = 50 across.
  for (const auto& path : kCases) {
    SCOPED_TRACE(path.name);
    node.run(path.action);
    // Set after run on purpose: a path starts from where the node is at its first step, not from
    // where it was when run was called.
    node.setPosition({10, 20});
    wait(0.5);
    EXPECT_THAT(node.position(), IsWithin(0.01f, path.middle));
    wait(0.5);
    EXPECT_THAT(node.position(), IsWithin(0.001f, path.end));
    EXPECT_FALSE(node.hasRunningActions());
  }
}

TEST_F(ActionsTest, LooksChangeFromWhereTheyStand) {
  node.setRotation(350);
  node.setOpacity(200);
  node.run(spawn(scaleTo(1, {3, 0}), rotateTo(1, 10), fadeOut(1), tintTo(1, {255, 55, 1})));
  Node& turned = add();
  turned.setRotation(30);
  turned.run(rotateBy(1, -40));
  wait(0.5);
  EXPECT_NEAR(turned.rotation(), 10, 0.01);
  EXPECT_THAT(node.scale(), IsAt(2, 0.5f));
  // From 350 to 10 the short way is 20 degrees through zero, so halfway may read 0 or 360;
  // shortestTurn accepts either.
  EXPECT_NEAR(shortestTurn(0, node.rotation()), 0, 0.01);
  EXPECT_NEAR(node.opacity(), 100, 1);
  EXPECT_NEAR(node.color().g, 155, 1);
  wait(0.5);
  EXPECT_EQ(node.scale(), (Vec2{3, 0}));
  EXPECT_EQ(node.rotation(), 10);
  EXPECT_EQ(turned.rotation(), -10);
}

TEST_F(ActionsTest, BlinkEndsAsItBegan) {
  for (const bool shown : {true, false}) {
    node.setVisible(shown);
    node.run(blink(1, 4));
    int changes = 0;
    for (bool visible = shown; node.hasRunningActions(); visible = node.isVisible()) {
      director().step();
      // Four blinks are four switches away and four back, 8 changes, whichever state the node
      // began in.
      changes += node.isVisible() != visible ? 1 : 0;
    }
    EXPECT_EQ(changes, 8) << shown;
    EXPECT_EQ(node.isVisible(), shown);
  }
}

TEST_F(ActionsTest, EachFrameShowsForItsShareOfTheRound) {
  const auto page = Texture::of(Image(30, 10));
  std::vector<FramePtr> frames;
  for (const char* name : {"a", "b", "c"}) {
    frames.push_back(SpriteFrame::of(name, page, {10.0f * frames.size(), 0, 10, 10}));
  }
  Sprite& sprite = add<Sprite>(frames[0]);
  sprite.run(repeatForever(animate(frames, 0.2f)));
  // Looked at in the middle of each frame's share, for two rounds.
  std::string shown;
  for (int look = 0; look < 6; ++look) {
    wait(look == 0 ? 0.1 : 0.2);
    shown += sprite.frame()->name;
  }
  EXPECT_EQ(shown, "abcabc");
}

TEST_F(ActionsTest, LeftoverTimeKeepsLongTimelinesFromDrifting) {
  int laps = 0;
  // The spawn lasts as long as its longest part, so a lap is 0.075 and 1000 laps take 75. The
  // extra 0.05 is less than a lap. Were the time left over in a step dropped, each lap would
  // stretch and the count fall short.
  node.run(repeatForever(sequence(delay(0.025f), spawn(delay(0), delay(0.05f)), [&] { ++laps; })));
  wait(75.05);
  EXPECT_EQ(laps, 1000);
}

TEST_F(ActionsTest, StepsOfNoLengthAreLegal) {
  node.run(sequence(moveTo(0, {5, 5}), delay(0), repeat(note('a'), 2)));
  // An endless repeat of something without length runs once a step, hence three b's in three
  // steps, instead of looping forever within one.
  node.run(repeatForever(note('b')));
  wait(3 * Director::kStep);
  EXPECT_EQ(node.position(), (Vec2{5, 5}));
  EXPECT_EQ(notes, "aabbb");
}

TEST_F(ActionsTest, CallsDueTogetherRunInTheOrderOfStartingAndBeforeSchedules) {
  Node& later = add();
  node.schedule("tick", 1, note('d'));
  later.run(sequence(delay(1), note('a')));
  node.run(sequence(delay(1), note('b')));
  // Its two delays also add up to 1, so all four calls fall due together. The schedule was set
  // first and still comes last.
  later.run(sequence(delay(0.4f), delay(0.6f), note('c')));
  wait(1);
  EXPECT_EQ(notes, "abcd");
}

TEST_F(ActionsTest, TheLastCallStillSeesItsSequenceRunning) {
  std::vector<bool> running;
  // The sequence counts as running until its last callback has returned.
  node.run(sequence(delay(0.1f), [&] { running.push_back(node.hasRunningActions()); }));
  wait(0.1);
  running.push_back(node.hasRunningActions());
  EXPECT_THAT(running, ElementsAre(true, false));
}

TEST_F(ActionsTest, ACallbackMayStopActionsAndRemoveNodes) {
  Node& parent = add();
  Node& child = parent.addChild(std::make_shared<Node>());
  node.run(sequence(
      note('a'), [&] { node.stopAllActions(); }, note('X')));
  // Removing the parent from within its own action also cancels the rest of its sequence, the
  // other branch of the spawn and the child's action, though all were due in the same step.
  parent.run(spawn(sequence(note('b'), removeSelf(), note('X')), note('X')));
  child.run(note('X'));
  wait(1);
  EXPECT_EQ(notes, "ab");
  EXPECT_EQ(scene->children().size(), 1);
}

TEST_F(ActionsTest, OnlyTheTaggedActionIsStopped) {
  node.run(sequence(delay(1), note('X')), 1);
  node.run(sequence(delay(1), note('a')));
  node.stopAction(1);
  wait(1);
  EXPECT_EQ(notes, "a");
}

TEST_F(ActionsTest, ActionsWaitForTheNodeToEnterTheRunningScene) {
  const auto outsider = std::make_shared<Node>();
  outsider->run(moveBy(1, {60, 0}));
  // Time spent outside the scene does not count: half a second after entering, the node has gone
  // half of 60.
  wait(5);
  scene->addChild(outsider);
  wait(0.5);
  EXPECT_THAT(outsider->position(), IsAt(30, 0));
}

TEST_F(ActionsTest, AScheduleWaitsOneIntervalAndIsNeverDoubled) {
  node.schedule("leaf", 0.8f, note('a'));
  wait(0.75);
  // The second call changes nothing, so the letters come at 0.8 and 1.6. A restarted timer would
  // give one letter by then, a doubled one three. Stopping the actions leaves schedules alone.
  node.schedule("leaf", 0.8f, note('a'));
  node.stopAllActions();
  EXPECT_EQ(notes, "");
  wait(0.85);
  EXPECT_EQ(notes, "aa");
  node.unscheduleAll();
  wait(2);
  EXPECT_EQ(notes, "aa");
}

}  // namespace
}  // namespace engine
