/*
 * Keeps the question in slots_ and the progress in answered_, the index of the name to be tapped
 * next. The buttons lead to answer(): the right animal moves answered_ on and the third one closes
 * the screen, while a wrong one goes through wrong() and newQuestion() back to ask(), which draws
 * new names and starts again from zero.
 */
#include "shell/ScenePersetujuan.h"

#include <algorithm>

#include "runtime/CustomVar.h"
#include "runtime/RuvoAudio.h"
#include "runtime/RuvoRes.h"
#include "runtime/Stage.h"

namespace kobumi {
namespace {

// In the order of ScenePersetujuan::Animal.
constexpr auto kAnimalNames =
    std::to_array<std::string_view>({"Paus", "Hiu", "Kerbau", "Badak", "Sapi"});

constexpr auto kNamePlaces = std::to_array<Vec2>({{293, 340}, {512, 340}, {730, 340}});
constexpr Rgb kWrongRed{255, 0, 0};

// The same sprites serve every question, so the red tint and the fade that wrong() left on them
// must be undone here.
void growIn(Sprite& name, std::string_view animal) {
  RuvoRes::initSprite(name, concat("ScenePersetujuan/TeksBenda", animal, ".png"), false);
  name.setScale(0);
  name.setColor(kWhite);
  name.setOpacity(kOpaque);
  name.run(sequence(delay(0.5f), easeBackOut(scaleTo(0.5f, 1))));
}

}  // namespace

ScenePtr ScenePersetujuan::scene() {
  return present(std::make_shared<ScenePersetujuan>(), {.name = "ScenePersetujuan"});
}

void ScenePersetujuan::init() {
  // Set ahead, because playClosing() is given no destination and leave() goes by nextScene.
  nextScene = CustomVar::persetujuanPath;
  addSprite(*this, kMeadowBackdrop, kScreenCentre);
  addSprite(*this, "ScenePersetujuan/PanelPersetujuan.png", kScreenCentre);
  for (auto place = kNamePlaces.begin(); Slot & slot : slots_) {
    slot.name = &addChild(std::make_shared<Sprite>(), 1);
    slot.name->setPosition(*place++);
  }
  ask();
  addButtons();
}

void ScenePersetujuan::addButtons() {
  Menu& menu = addMenu(*this);
  addCloseButton(menu, {139, 614});
  const auto add = [&menu](Animal animal, float x, Callback onTap) {
    addButton(menu, concat("ScenePersetujuan/ButtonBenda", kAnimalNames.at(animal), "1.png"),
              {x, 228}, std::move(onTap));
  };
  add(Whale, 213, [this] { ButtonBendaPausCallback(); });
  add(Shark, 362, [this] { ButtonBendaHiuCallback(); });
  add(Buffalo, 512, [this] { ButtonBendaKerbauCallback(); });
  add(Rhinoceros, 661, [this] { ButtonBendaBadakCallback(); });
  add(Cow, 810, [this] { ButtonBendaSapiCallback(); });
}

void ScenePersetujuan::leave() {
  if (nextScene == kBack) goTo(Route::Parents);
  if (nextScene == kToCredits) goTo(Route::Credits);
}

// Draws three different animals and shows their names.
void ScenePersetujuan::ask() {
  answered_ = 0;
  for (auto slot = slots_.begin(); slot != slots_.end(); ++slot) {
    // Looks only at the slots before this one. With 3 and 1 drawn, another 1 is found in the
    // second slot and drawn again; a 4 is not found, so find() returns slot and the loop ends.
    do {
      slot->animal = randomInt(0, std::ssize(kAnimalNames) - 1);
    } while (std::ranges::find(slots_.begin(), slot, slot->animal, &Slot::animal) != slot);
    growIn(*slot->name, kAnimalNames.at(slot->animal));
  }
}

void ScenePersetujuan::answer(Animal animal) {
  if (frozen) return;
  if (animal != slots_.at(answered_).animal) {
    wrong();
  } else if (++answered_ == slots_.size()) {
    playClosing();
  }
  playSound(kTouchSound);
}

void ScenePersetujuan::wrong() {
  freeze();
  for (const Slot& slot : slots_) slot.name->run(sequence(tintTo(0.2f, kWrongRed), fadeOut(0.5f)));
  // Tint and fade take 0.2 + 0.5 = 0.7 seconds, so the old names are gone by then.
  after(0.75f, [this] { newQuestion(); });
}

void ScenePersetujuan::newQuestion() {
  // After a very early tap the old names are still growing, and would show the new ones too soon.
  for (const Slot& slot : slots_) slot.name->stopAllActions();
  ask();
  // As long as growIn() takes: half a second of delay and half a second of growth.
  after(1, [this] { unfreeze(); });
}

}  // namespace kobumi
