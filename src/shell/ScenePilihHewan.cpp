/*
 * Leads into a world by two paths that meet in leave(). A button closes the screen with its
 * Destination at once; a touch on an animal goes through touchBegan() to pick(), which freezes the
 * screen, lets the group dance and then closes with the same code. For the three worlds leave()
 * changes the music through enterWorld(); the ways home and to the games leave it alone.
 */
#include "shell/ScenePilihHewan.h"

#include <algorithm>

#include "promo/RuvoAds.h"
#include "runtime/CustomVar.h"
#include "runtime/RuvoAudio.h"
#include "runtime/Stage.h"

namespace kobumi {
namespace {

constexpr float kPopSeconds = 0.175f;
constexpr float kStepSeconds = 0.25f;
constexpr float kStep = 30;

std::string frameOf(std::string_view picture) {
  return concat("ScenePilihHewan/", picture, ".png");
}

Sprite& addPicture(Node& screen, std::string_view picture, Vec2 place) {
  return addSprite(screen, frameOf(picture), place);
}

// A step out and a step back, each with a hop of that height.
Action stepAndReturn(Vec2 step, float hop = 0) {
  // The second jump takes back the first, so the animal ends where it stood, after 0.5 seconds.
  return sequence(jumpBy(kStepSeconds, step, hop, 1), jumpBy(kStepSeconds, -step, hop, 1));
}

// The animals vanish together and come back in turn (0 to 2); all dance at the same moment.
Action popThenDance(float turn, Action dance) {
  // The second delay makes up for the first, so the dance starts at 0.85 seconds whatever the
  // turn. Turn 0 gives 0.175 + 0 + 0.175 + 0.5, turn 2 gives 0.175 + 0.35 + 0.175 + 0.15. A turn
  // of 3 would make the last delay negative.
  return sequence(easeBackIn(scaleTo(kPopSeconds, 0)), delay(turn * kPopSeconds),
                  easeBackOut(scaleTo(kPopSeconds, 1)), delay(0.5f - turn * kPopSeconds),
                  std::move(dance));
}

void enterWorld(Route world, int theme, std::string_view spokenTitle) {
  RuvoAudio::stopBackgroundMusic();
  RuvoAudio::playGameTheme(theme);
  playSound(spokenTitle);
  goTo(world);
}

}  // namespace

ScenePtr ScenePilihHewan::scene() {
  return present(std::make_shared<ScenePilihHewan>(), {.name = "ScenePilihHewan"});
}

void ScenePilihHewan::init() {
  RuvoAds::showInterstitial(false);
  CustomVar::resetWorlds();

  addSprite(*this, kMeadowBackdrop, kScreenCentre);
  addPicture(*this, "PanelPilihHewan", kScreenCentre);
  addBackdrops();
  addGroups();
  addPicture(*this, "TeksPilihHewan", {512, 682});
  addButtons();
}

// The sun turns behind the land; clouds and bubbles circle over the sky and the sea.
void ScenePilihHewan::addBackdrops() {
  // At 9 degrees in 0.1 seconds, a full turn takes 4 seconds.
  const Action spin = repeatForever(rotateBy(0.1f, 9));
  addPicture(*this, "BGButtonDarat2", {189, 384}).run(spin);
  addPicture(*this, "BGButtonDarat", {189, 384});
  addPicture(*this, "BGButtonUdara1", {526, 384});
  addPicture(*this, "BGButtonUdara2", {526, 384}).run(spin);
  addPicture(*this, "BGButtonLaut1", {847, 384});
  addPicture(*this, "BGButtonLaut2", {847, 384}).run(spin);
}

void ScenePilihHewan::addGroups() {
  const auto add = [this](std::string_view animal, Vec2 place) {
    return &addPicture(*this, concat("Chara", animal), place);
  };
  // In the field order of Group: left, right, top. The calls run in the order written, so the top
  // animal is added last and stands in front of the other two.
  groups_ = {{
      {Land, add("DaratA", {117, 363}), add("DaratC", {278, 369}), add("DaratB", {189, 412})},
      {Air, add("Udara1", {471, 391}), add("Udara3", {577, 376}), add("Udara2", {508, 421})},
      {Sea, add("LautA", {760, 372}), add("LautC", {900, 359}), add("LautB", {856, 416})},
  }};
}

void ScenePilihHewan::addButtons() {
  Menu& menu = addMenu(*this);
  addButton(menu, "ButtonHome1.png", atLeftEdge({57, 712}), [this] { ButtonHomeCallback(); });
  addButton(menu, frameOf("ButtonHewanDarat1"), {189, 309}, [this] { ButtonHewanDaratCallback(); });
  addButton(menu, frameOf("ButtonHewanUdara1"), {526, 309}, [this] { ButtonHewanUdaraCallback(); });
  addButton(menu, frameOf("ButtonHewanLaut1"), {847, 309}, [this] { ButtonHewanLautCallback(); });
  addButton(menu, frameOf("ButtonPermainan1"), {512, 200}, [this] { ButtonPermainanCallback(); });
}

void ScenePilihHewan::afterOpening() {
  unfreeze();
  // The screen already takes taps while the spoken title is still to come.
  after(0.6f, narasi);
}

void ScenePilihHewan::narasi() { playSound("sfx/title_pilih_taman_satwa"); }

void ScenePilihHewan::leave() {
  switch (nextScene) {
    case kBack:
      goTo(Route::MainMenu);
      break;
    case Land:
      enterWorld(Route::LandWorld, 1, "sfx/title_taman_satwa_darat");
      break;
    case Air:
      enterWorld(Route::AirWorld, 7, "sfx/title_taman_satwa_udara");
      break;
    case Sea:
      enterWorld(Route::SeaWorld, 8, "sfx/title_taman_satwa_air");
      break;
    case Games:
      goTo(Route::GameMap);
      break;
  }
}

void ScenePilihHewan::touchBegan(Vec2 point) {
  const auto isHit = [point](const Sprite* animal) {
    return animal->boundingBox().contains(point);
  };
  for (const Group& group : groups_) {
    if (std::ranges::any_of(std::array{group.left, group.top, group.right}, isHit)) pick(group);
  }
}

void ScenePilihHewan::pick(const Group& group) {
  // The top animal comes back first, then the left, then the right. The side animals step apart
  // and back, and sideHop is how high they hop on the way.
  const auto dance = [&group](Action topDance, float sideHop) {
    group.top->run(popThenDance(0, std::move(topDance)));
    group.left->run(popThenDance(1, stepAndReturn({-kStep, 0}, sideHop)));
    group.right->run(popThenDance(2, stepAndReturn({kStep, 0}, sideHop)));
  };
  // Each top dance takes 0.5 seconds, like the side steps, so the three animals finish together.
  if (group.world == Land) dance(jumpBy(2 * kStepSeconds, {}, 10, 2), 0);
  if (group.world == Air) dance(stepAndReturn({0, kStep}), 10);
  if (group.world == Sea) dance(stepAndReturn({0, -kStep}), 25);

  freeze();
  // The dance ends at 0.85 + 0.5 = 1.35 seconds, which leaves 0.4 of rest before the screen
  // closes.
  after(1.75f, [this, world = group.world] {
    unfreeze();
    closeByButton(world);
  });
}

}  // namespace kobumi
