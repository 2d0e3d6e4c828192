/*
 * Sets the whole parade going in init() and leaves the rest to timers and action sequences. The
 * herd and the dust leader cross the stage at the same speed, and debu1() reads the leader's
 * position every 0.1 seconds to lay new puffs behind it. The title's sequence decides the end: its
 * last step, after 8.5 seconds, is finish(), which unloads the jingle and opens the main menu.
 */
#include "shell/SceneLoading.h"

#include <array>

#include "runtime/Stage.h"

namespace kobumi {
namespace {

enum class Shown { AsDrawn, Mirrored };

struct Marcher {
  std::string_view skeleton;
  float scale;
  // Where it is halfway through the parade.
  Vec2 home;
  Shown shown;
  std::string_view idle;
};

constexpr std::string_view kMonkey = "darat/monyet/skeleton";
constexpr std::string_view kPigeon = "udara/dara/skeleton";
constexpr std::string_view kCanary = "udara/kenari/skeleton";

// From back to front.
constexpr auto kHerd = std::to_array<Marcher>({
    {"darat/gajah/skeleton", 0.7f, {1000, 176}, Shown::AsDrawn, "GajahIdle"},
    {"darat/rusa/skeleton", 0.7f, {790, 176}, Shown::Mirrored, "RusaIdle"},
    {"darat/kerbau/skeleton", 0.58f, {560, 176}, Shown::Mirrored, "KerbauIdle"},
    {"darat/kuda/skeleton", 0.7f, {390, 176}, Shown::Mirrored, "KudaIdle"},
    {"darat/badak/skeleton", 0.7f, {180, 176}, Shown::AsDrawn, "BadakIdle"},
    {"udara/kupu/skeleton", 0.25f, {860, 536}, Shown::AsDrawn, "Idle"},
    {kMonkey, 0.45f, {676, 397}, Shown::AsDrawn, "MonyetIdle"},
    {kPigeon, 0.3f, {340, 476}, Shown::Mirrored, "Idle"},
    {kCanary, 0.3f, {260, 385}, Shown::Mirrored, "Idle"},
});

// The march starts this far left of home and ends as far right of it.
constexpr Vec2 kHalfMarch{1366, 0};
constexpr float kMarchSeconds = 4.5f;

struct RisingPuff {
  // From the front of the dust leader.
  float behind;
  float fadeSeconds;
};

constexpr auto kRisingPuffs =
    std::to_array<RisingPuff>({{60, 2.5f}, {200, 2.5f}, {380, 2.5f}, {540, 2.0f}});

// The first clip starts at once and the other two queue behind it, so each click plays once before
// the idle loops. Clearing the tracks leaves the animal in its last pose, hence the reset to the
// setup pose.
void playTwiceThenLoop(Skeleton& animal, std::string_view first, std::string_view second,
                       std::string_view idle) {
  animal.clearTracks();
  animal.setToSetupPose();
  animal.setAnimation(0, first, false);
  animal.addAnimation(0, second, false);
  animal.addAnimation(0, idle, true);
}

}  // namespace

ScenePtr SceneLoading::scene() {
  return present(std::make_shared<SceneLoading>(), {.name = "SceneLoading", .reportedAs = ""});
}

void SceneLoading::init() {
  RuvoAudio::preloadEffect(kJingle, false);
  addWash(*this, kWhite);
  addDustLeader();
  addHerd();
  addTitle();
  // The title comes up from behind the ground.
  addSprite(*this, "SceneLoading/bawah.png", {512, 90});

  after(0.9f, [this] { actioner(); });
  schedule("debu1", 0.1f, [this] { debu1(); });
  // The delays add up: footsteps at 0 seconds, elephant at 1, horse at 1.5, buffalo at 2.3 and the
  // title's rise at 3.35.
  run(sequence(sLangkah, delay(1), sGajah, delay(0.5f), sKuda, delay(0.8f), sKerbau, delay(1.05f),
               sTitle));
}

void SceneLoading::addDustLeader() {
  dustLeader_ = &addSprite(*this, "SceneLoading/Debu5.png", Vec2{452, 176} - kHalfMarch, 10);
  dustLeader_->run(sequence(moveBy(kMarchSeconds, kHalfMarch * 2), moveBy(0.25f, {130, 0})));
}

void SceneLoading::addHerd() {
  for (int zOrder = 1; const Marcher& marcher : kHerd) {
    Skeleton& animal =
        addSkeleton(*this, marcher.skeleton, marcher.scale, marcher.home - kHalfMarch, zOrder++);
    animal.setAnimation(0, marcher.idle, true);
    if (marcher.shown == Shown::Mirrored) animal.setScale({-1, 1});
    // The jump has no displacement of its own and only adds hops to the march: 30 in 4.5 seconds,
    // 5 points high.
    animal.run(spawn(moveBy(kMarchSeconds, kHalfMarch * 2), jumpBy(kMarchSeconds, {}, 5, 30)));

    if (marcher.skeleton == kPigeon) animal.setVisible(false);
    // actioner() uses both pointers unchecked, so these two skeletons must stay in kHerd.
    if (marcher.skeleton == kMonkey) monkey_ = &animal;
    if (marcher.skeleton == kCanary) canary_ = &animal;
  }
}

void SceneLoading::addTitle() {
  // At y 336 after 3 seconds and at 406 after 4.5; then come the jingle and 4 seconds to hear it
  // in before finish() unloads it.
  addSprite(*this, "Title.png", {512, 0})
      .run(sequence(delay(1.5f), jumpBy(1.5f, {0, 336}, 5, 30),
                    easeBounceOut(jumpTo(1.5f, {512, 406}, 100, 1)), playKobumi, delay(4), finish));
}

void SceneLoading::actioner() {
  playTwiceThenLoop(*canary_, "Klik2", "Klik1", "Idle");
  playTwiceThenLoop(*monkey_, "MonyetKlik1", "MonyetKlik2", "MonyetIdle");
}

// Each call takes five z orders, for one low puff and four rising ones. From 999999 that lasts
// 199,800 calls, about five and a half hours, and the lowest order handed out is 1000, well above
// the herd's 1 to 9.
void SceneLoading::debu1() {
  const Vec2 front = dustLeader_->position() + Vec2{dustLeader_->contentSize().width / 2, 0};
  const auto addPuff = [&](float behind) -> Sprite& {
    Sprite& puff = addSprite(*this, concat("SceneLoading/Debu", randomInt(1, 4), ".png"), front,
                             dustZOrder_--);
    puff.setScale(0.2f + 0.2f * randomUnit());
    puff.shift({-behind, randomPoints(10, 25)});
    return puff;
  };

  Sprite& low = addPuff(40);
  const Action swell = scaleTo(1, 0.75f + 0.25f * randomUnit());
  low.run(sequence(spawn(swell, sequence(delay(0.4f), fadeOut(0.6f))), removeSelf()));

  for (const auto& [behind, fadeSeconds] : kRisingPuffs) {
    Sprite& puff = addPuff(behind);
    const Action billow = scaleTo(2, 1.25f + 0.75f * randomUnit());
    const Action rise = sequence(delay(1.45f), moveBy(1.05f, {-30, randomPoints(100, 200)}));
    // The spawn lasts as long as its longest part, here the rise of 1.45 + 1.05 = 2.5 seconds, so
    // a puff is removed only when its fade is over.
    puff.run(sequence(spawn(billow, fadeOut(fadeSeconds), rise), removeSelf()));
  }
  // Far more than one parade ever raises, but the dust must never sink into the herd.
  if (dustZOrder_ <= kLowestDustZOrder) dustZOrder_ = kFirstDustZOrder;
}

void SceneLoading::finish() {
  RuvoAudio::unloadEffect(kJingle, false);
  goTo(Route::MainMenu, 0.5f);
}

}  // namespace kobumi
