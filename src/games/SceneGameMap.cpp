/*
 * Shows the map and turns a tap into the start of a game. init() builds the scene;
 * addGameButtons() fills `gameButtons_` and creates the canary, so it must run before kenarier(),
 * which then keeps the bird moving by calling itself after each rest. touchBegan() passes a
 * button's destination to closeTo(); leave() reads it as `nextScene` and looks it up in `kGames`
 * for the theme, the spoken title and the route.
 */
#include "games/SceneGameMap.h"

#include <array>
#include <cmath>

#include "games/GameStart.h"
#include "promo/RuvoAds.h"
#include "runtime/Stage.h"

namespace kobumi {
namespace {

enum Destination : int {
  ToMainMenu,
  ToWorldChooser,
  ToDressUp,
  ToEggs,
  ToDragonflies,
  ToMelody,
  ToFish
};

struct Game {
  Destination destination;
  GameStart start;
  std::string_view title;
  std::string_view button;
  // The numbers of the button's pictures, in the order of its loop.
  std::string_view frames;
  Vec2 place;
  int zOrder = 0;
};

// A note starts at the music button but lies one order below it, so it seems to rise from behind.
constexpr int kNoteOrder = 1;
constexpr int kCanaryOrder = 2;
constexpr Vec2 kMusicButtonPlace{413, 374};

// In the order in which a touch is tried on their buttons.
constexpr std::array kGames{
    Game{ToDragonflies, kDragonflyStart, "menangkap_capung", "ButtonCapung", "123432", {110, 530}},
    Game{ToFish, kFishStart, "menangkap_ikan", "ButtonIkan", "1234234", {636, 570}},
    Game{ToMelody, kMelodyStart, "musik", "ButtonMusik", "123432", kMusicButtonPlace, kCanaryOrder},
    Game{ToEggs, kEggStart, "menangkap_telur", "ButtonTelor", "1234444", {926, 275}, kCanaryOrder},
    Game{ToDressUp, kDressUpStart, "warna", "ButtonWarna", "123432", {126, 269}},
};

// Two of them are out of sight.
constexpr auto kPerches =
    std::to_array<Vec2>({{926, 360}, {110, 590}, {-300, 300}, {1300, 400}, {705, 245}});
constexpr float kCanarySpeed = 300;
constexpr int kFlappingTag = 1;

std::string frameName(std::string_view picture, char number) {
  return concat("SceneGameMap/", picture, "_0", number, ".png");
}

// A repeated digit holds its picture longer: "1234444" rests on the fourth.
Action loopNumberedFrames(std::string_view picture, std::string_view numbers) {
  std::vector<std::string> names;
  for (const char number : numbers) names.push_back(frameName(picture, number));
  return loopFrames(names);
}

}  // namespace

ScenePtr SceneGameMap::scene() {
  return present(std::make_shared<SceneGameMap>(), {.name = "SceneGameMap"});
}

void SceneGameMap::init() {
  RuvoAds::showBanner();
  addSprite(*this, "SceneGameMap/BGMap.jpg", kScreenCentre);
  addShips();
  addGameButtons();
  kenarier();

  Menu& menu = addMenu(*this);
  addHomeButton(menu, [this] { ButtonHomeCallback(); });
  addCloseButton(menu, [this] { ButtonCloseCallback(); });
}

// The ferry comes from either side of the open sea and puts in behind the fish button.
void SceneGameMap::addShips() {
  constexpr Vec2 kFromTheWest{292, 801};
  Sprite& ferry = addSprite(*this, "SceneGameMap/Kapal1.png", kFromTheWest);
  const auto sailIn = [&ferry](Vec2 from, bool mirrored) {
    return sequence(
        place(from), [&ferry, mirrored] { ferry.setFlippedX(mirrored); }, moveTo(8, {634, 575}),
        delay(1.5f));
  };
  // Each leg begins with a jump back out to sea, so one round is 2 * (8 + 1.5) = 19 s.
  ferry.run(repeatForever(sequence(sailIn(kFromTheWest, true), sailIn({864, 797}, false))));

  constexpr Vec2 kMooring{224, 621};
  addSprite(*this, "SceneGameMap/Kapal2.png", kMooring)
      .run(repeatForever(
          sequence(moveTo(2.5f, {163, 658}), delay(1.25f), moveTo(2.5f, kMooring), delay(1.25f))));
}

void SceneGameMap::addGameButtons() {
  for (const Game& game : kGames) {
    // The canary passes in front of every button but the eggs', behind which it perches.
    if (game.destination == ToEggs) {
      // Nodes of equal order are drawn as they were added. Created here, the canary comes after
      // the melody button and before the eggs', which share its order.
      canary_ = &addSprite(*this, frameName("Kenari", '1'), kPerches.front(), kCanaryOrder);
      canary_->setScale(0.1f);
    }
    Sprite& button = addSprite(*this, frameName(game.button, '1'), game.place, game.zOrder);
    button.run(loopNumberedFrames(game.button, game.frames));
    gameButtons_.push_back({&button, game.destination});
  }
}

void SceneGameMap::playOpening() {
  playSound("sfx/title_pilih_bermain");
  schedule("notSpawn", 1.5f, [this] { notSpawn(); });
  Screen::playOpening();
}

void SceneGameMap::kenarier() {
  const auto drawPerch = [] { return randomInt(0, std::ssize(kPerches) - 1); };
  const int drawn = drawPerch();
  // Draws once more if the perch is the last one. A second repeat, one time in 25, is accepted and
  // makes a flight of no length.
  lastPerch_ = drawn == lastPerch_ ? drawPerch() : drawn;

  const Vec2 perch = kPerches[lastPerch_];
  const Vec2 way = perch - canary_->position();
  // From (926, 360) to (705, 245) it is about 249, so the flight takes 0.83 s.
  const float distance = Vec2{std::trunc(way.x), std::trunc(way.y)}.length();
  canary_->setFlippedX(way.x > 0);
  // This also ends the sitting loop of the last landing, which has no tag of its own to be stopped
  // by.
  canary_->stopAllActions();
  // The tag lets landCanary() stop the wings alone; stopping everything would also end the
  // sequence below, and with it the next flight.
  canary_->run(loopNumberedFrames("Kenari", "567876"), kFlappingTag);
  canary_->run(sequence(
      moveTo(distance / kCanarySpeed, perch), [this] { landCanary(); }, delay(3 + 2 * randomUnit()),
      [this] { kenarier(); }));
}

// Every landing opens input again; during the closing fade no touch is delivered anyway.
void SceneGameMap::landCanary() {
  unfreeze();
  canary_->stopAction(kFlappingTag);
  canary_->run(loopNumberedFrames("Kenari", "1112134321"));
}

void SceneGameMap::notSpawn() {
  Sprite& note = addSprite(*this, concat("SceneGameMap/not", randomInt(1, 5), ".png"),
                           kMusicButtonPlace, kNoteOrder);
  note.setScale(1.2f);
  note.run(sequence(moveBy(4, {0, randomPoints(150, 200)}), removeSelf()));
  note.run(wander(4, 50));
  // Faded out at 2.5 + 1.5 = 4 s, just as the rise ends and removes the note. With a new one every
  // 1.5 s, up to three are in the air.
  note.run(sequence(delay(2.5f), fadeOut(1.5f)));
}

void SceneGameMap::touchBegan(Vec2 point) {
  for (const GameButton& button : gameButtons_) {
    if (!button.sprite->boundingBox().contains(point)) continue;
    playSound(kTouchSound);
    closeTo(button.destination);
    return;
  }
}

void SceneGameMap::ButtonHomeCallback() { closeByButton(ToMainMenu); }

void SceneGameMap::ButtonCloseCallback() { closeByButton(ToWorldChooser); }

void SceneGameMap::leave() {
  const auto game = std::ranges::find(kGames, nextScene, &Game::destination);
  // The two destinations without a game have no entry in `kGames`; anything but ToMainMenu then
  // goes to the world chooser.
  if (game == kGames.end()) {
    goTo(nextScene == ToMainMenu ? Route::MainMenu : Route::WorldChooser);
    return;
  }
  game->start.playTheme();
  playSound(concat("sfx/title_bermain_", game->title));
  goTo(game->start.route);
}

}  // namespace kobumi
