/*
 * Sets the menu's characters on the screen and plays their timelines. tap() starts a character
 * only while its click flag is clear; the start function sets the flag and runs a sequence whose
 * last step clears it. These sequences call back into this object, so it must outlive them.
 * addTo() has to come first, since the node pointers are null until then.
 */
#include "shell/MenuCharacters.h"

#include <array>

#include "runtime/RuvoAudio.h"
#include "runtime/Stage.h"

namespace kobumi {
namespace {

constexpr Vec2 kCanaryPerch{47, 378};
constexpr Vec2 kCanaryBranch{77, 504};
constexpr Vec2 kAppleTwig{121, 680};
constexpr Vec2 kRabbitBurrow{690, 65};
constexpr Vec2 kRabbitLog{831, 165};
constexpr Vec2 kStarfishHome{512, 225};
constexpr Vec2 kStarfishRock{240, 250};
constexpr Vec2 kWanderEnd{512, 205};

// The starfish hides behind the Play button, and peeps out above it or to one side.
struct Wander {
  Vec2 start;
  Vec2 peep;
};

constexpr auto kWanders = std::to_array<Wander>({
    {kWanderEnd, {512, 285}},
    {kStarfishHome, {412, 185}},
    {kStarfishHome, {612, 185}},
});

Skeleton* addIdling(Node& screen, std::string_view name, float scale, Vec2 place,
                    std::string_view idle = "Idle") {
  Skeleton& skeleton = addSkeleton(screen, name, scale, place);
  skeleton.setAnimation(0, idle, true);
  return &skeleton;
}

void playEitherReaction(Skeleton& skeleton) {
  playOnceThenLoop(skeleton, concat("Klik", randomInt(1, 2)), "Idle");
}

// An invisible character cannot be hit, which keeps the hidden rabbit, and the canary after
// hideCanary(), from reacting.
bool isHit(const Node& character, Vec2 point) {
  return character.isVisible() && character.boundingBox().contains(point);
}

}  // namespace

void MenuCharacters::addTo(Node& screen) {
  skeletonBurung = addIdling(screen, "udara/kenari/skeleton", 0.28f, kCanaryPerch);
  skeletonKelinci = addIdling(screen, "darat/kelinci/skeleton", 0.5f, kRabbitBurrow, "KelinciIdle");
  skeletonBintang = addIdling(screen, "laut/bintang_laut/skeleton", 0.2f, kStarfishHome);
  skeletonKobumi = addIdling(screen, "kobumi/skeleton", 0.7f, {866, 5});
  spriteApel = &addSprite(screen, "SceneMenu/BuahApel.png", kAppleTwig);

  // The negative x scale mirrors the canary.
  skeletonBurung->setScale({-1, 1});
  skeletonKelinci->setVisible(false);
}

void MenuCharacters::hideCanary() { skeletonBurung->setVisible(false); }

void MenuCharacters::tap(Vec2 point, const Rect& cover) {
  // The starfish has a hand-set box that moves with its position, where the others use their
  // bounding boxes.
  const Rect starfish = Rect::at(skeletonBintang->position() + Vec2{-40, 4}, {90, 88});
  if (!clickBintang && starfish.contains(point) && !cover.contains(point)) startStarfishJump();
  if (!clickBurung && isHit(*skeletonBurung, point)) startCanaryFlight();
  if (!clickKelinci && isHit(*skeletonKelinci, point)) startRabbitHop();
  if (!clickKobumi && isHit(*skeletonKobumi, point)) startMascotWave();
}

void MenuCharacters::animasiBintang() {
  // A wander started now would pull against the jump.
  if (clickBintang) return;
  // Draws until the number differs from the last one, so no wander comes twice running. The first
  // call accepts any number, as none equals 0. kWanders needs at least two entries, or the loop
  // would not end.
  const int previous = lastAnimasiBintang;
  while (lastAnimasiBintang == previous) lastAnimasiBintang = randomInt(1, std::ssize(kWanders));

  // Numbers count from 1: number 3 picks index 2, the peep to the right at x = 612.
  const Wander& wander = kWanders.at(lastAnimasiBintang - 1);
  skeletonBintang->setRotation(0);
  skeletonBintang->setPosition(wander.start);
  // Takes 1.5 + 1.5 + 1 = 4 seconds, so it is over before the next call at kWanderInterval.
  skeletonBintang->run(sequence(moveTo(1.5f, wander.peep), delay(1.5f), moveTo(1, kWanderEnd)));
}

// The starfish leaps on to the rock, dances there and leaps back.
void MenuCharacters::startStarfishJump() {
  clickBintang = true;
  // Ends a wander that is still under way; the jump then starts from wherever the starfish is.
  skeletonBintang->stopAllActions();
  skeletonBintang->setRotation(0);
  // The jumpBy() without an offset hops twice on the spot. The starfish is free again after 1.5 +
  // 1 + 3 + 1 = 6.5 seconds.
  skeletonBintang->run(sequence(
      jumpTo(1.5f, kStarfishRock, 50, 1), [this] { actionBintang(); }, jumpBy(1, {}, 25, 2),
      delay(3), jumpTo(1, kStarfishHome, 125, 1), [this] { unclickBintang(); }));
}

void MenuCharacters::actionBintang() {
  playSound("sfx/cringShort");
  playEitherReaction(*skeletonBintang);
}

// The canary flies up, knocks the apple off its twig and settles again.
void MenuCharacters::startCanaryFlight() {
  clickBurung = true;
  playSound("sfx/hewan/kenari");
  skeletonBurung->stopAllActions();
  actionBurung();
  skeletonBurung->run(sequence(
      moveTo(0.5f, kCanaryBranch), [this] { apelHit(); }, delay(0.25f), moveTo(0.75f, kCanaryPerch),
      [this] { unclickBurung(); }));
}

void MenuCharacters::actionBurung() { playOnceThenLoop(*skeletonBurung, "Klik2", "Idle"); }

// The apple arcs down, bounces, rolls off behind the flowers and grows again on its twig.
void MenuCharacters::apelHit() {
  // The canary is free again after 1.5 seconds, but the apple needs 6.8 to grow back, so a second
  // flight can find it still on its way and must leave it alone.
  if (spriteApel->hasRunningActions()) return;
  playSound("sfx/apel");
  spriteApel->setScale(0.99f);
  // Runs beside the sequence below: the bounce starts at 1.3 seconds, shortly before the arc ends,
  // and is over at 2.3, just as the roll begins.
  spriteApel->run(sequence(delay(1.3f), easeBounceOut(moveBy(1, {0, -70}))));
  // The apple shrinks to nothing before place() moves it, so that its return to the twig is not
  // seen.
  spriteApel->run(sequence(bezierTo(1.5f, {241, 900}, {300, 313}, {348, 180}), delay(0.8f),
                           spawn(moveBy(3.5f, {-300, -50}), rotateBy(3.5f, -720)), scaleTo(0, 0),
                           place(kAppleTwig), easeBackOut(scaleTo(1, 1))));
}

void MenuCharacters::startRabbitHop() {
  clickKelinci = true;
  skeletonKelinci->run(sequence(
      jumpTo(0.75f, kRabbitLog, 75, 1), delay(0.25f), [this] { actionKelinci(); }, delay(3.5f),
      jumpTo(0.75f, kRabbitBurrow, 75, 1), [this] { unclickKelinci(); }));
}

void MenuCharacters::actionKelinci() {
  playSound("sfx/kelinci_menu");
  playOnceThenLoop(*skeletonKelinci, "KelinciKlik2", "KelinciIdle");
}

void MenuCharacters::startMascotWave() {
  clickKobumi = true;
  playSound("sfx/Kobumi_Hai");
  actionKobumi();
  // The mascot's busy time is a fixed 3 seconds, whichever of the two reactions was drawn.
  skeletonKobumi->run(sequence(delay(3), [this] { unclickKobumi(); }));
}

void MenuCharacters::actionKobumi() { playEitherReaction(*skeletonKobumi); }

}  // namespace kobumi
