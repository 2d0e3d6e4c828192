/*
 * Shows how the last game went and lets the child replay it or return to the map. init() reads the
 * game and its score from CustomVar, which must be set before, and builds the screen with the
 * stars, trophy and buttons at scale 0. From afterOpening() on, timers lead through the stars, the
 * praise and the trails that carry the stars to the total, and only then does showButtons() let
 * choose() act. The choice passes through closeThroughInterstitial() and arrives in leave() as
 * `nextScene`.
 */
#include "games/SceneResult.h"

#include <algorithm>
#include <optional>

#include "games/GameStart.h"
#include "games/Glitter.h"
#include "promo/ClosingInterstitial.h"
#include "runtime/CustomVar.h"
#include "runtime/GlobalVar.h"
#include "runtime/RuvoRes.h"
#include "runtime/RuvoUserData.h"

namespace kobumi {
namespace {

// Any other code of `nextScene` is the id of the game to replay.
constexpr int kToGameMap = 0;

// The least score for one, two and three stars.
using Thresholds = std::array<int, 3>;

struct Game {
  std::string_view picture;
  GameStart start;
  // A game without a score always earns every star.
  std::optional<Thresholds> thresholds;
};

// By game id - 1.
constexpr std::array kGames{
    Game{"TangkapTelur", kEggStart, Thresholds{1, 100, 200}},
    Game{"TangkapCapung", kDragonflyStart, Thresholds{1, 250, 500}},
    Game{"TangkapIkan", kFishStart, Thresholds{1, 75, 150}},
    Game{"BermainMusik", kMelodyStart, std::nullopt},
};

// Every game's icon and title is there, in this order, and all but one are hidden.
constexpr std::array kPictureOrder{CustomVar::MelodyGame, CustomVar::DragonflyGame,
                                   CustomVar::FishGame, CustomVar::EggGame};

// Left, right, and last the middle.
constexpr auto kStarPlaces = std::to_array<Vec2>({{263, 492}, {367, 492}, {314, 492}});

constexpr std::array kPraises{
    "anak_yang_hebat",
    "hebat_kamu_istimewa",
    "kamu_dapat_satu_throphy_baru1",
    "kamu_dapat_satu_throphy_baru2",
    "kamu_memang_pintar1",
    "kamu_memang_pintar2",
};

constexpr int kTrailOrder = 99;

// Counts the thresholds that the score has reached. In the fish game a score of 80 reaches 1 and
// 75 but not 150, which makes two stars; a score of 0 earns none.
int starsEarned(const Game& game) {
  if (!game.thresholds) return std::ssize(kStarPlaces);
  return static_cast<int>(
      std::ranges::count_if(*game.thresholds, [](int least) { return CustomVar::score >= least; }));
}

// Saves the last game's score if it is the best so far, and returns the best.
int settleBestScore() {
  const int index = CustomVar::idGame - 1;
  const std::string key = concat("high", index);
  // A reference, so the new best reaches CustomVar as well as the store. The key counts from 0:
  // game 1 is kept under "high0".
  int& best = CustomVar::highScore[index];
  best = std::max(RuvoUserData::LoadIntData(key, best), CustomVar::score);
  RuvoUserData::SaveIntData(key, best);
  return best;
}

void addGamePictures(Node& screen, std::string_view kind, Vec2 place) {
  for (const int id : kPictureOrder) {
    addSprite(screen, concat("SceneResult/", kind, kGames[id - 1].picture, ".png"), place)
        .setVisible(id == CustomVar::idGame);
  }
}

Vec2 drawSparkleOffset() { return {randomPoints(-115, 115), randomPoints(-80, 80)}; }

void twinkle(Sprite& sparkle) {
  // Random times and sizes keep the six from pulsing in step; the turning is the same for each, 40
  // degrees a second.
  const float seconds = 0.45f + 0.45f * randomUnit();
  const float smallest = 0.5f + 0.3f * randomUnit();
  sparkle.run(repeatForever(sequence(scaleTo(seconds, smallest), scaleTo(seconds, 1))));
  sparkle.run(repeatForever(rotateBy(0.1f, 4)));
}

void addSparkles(Sprite& trophy) {
  // Two sparkles that touch are better than a screen that never opens.
  constexpr int kMostRedraws = 100;

  // All six are made before the first is placed, because `touches` looks at the whole array and
  // must not meet a null pointer.
  std::array<std::shared_ptr<Sprite>, 6> sparkles;
  for (int number = 1; auto& sparkle : sparkles) {
    sparkle = makeSprite(concat("SceneResult/PialaKelip", number++, ".png"));
  }
  for (const auto& sparkle : sparkles) {
    const auto touches = [&](const auto& other) {
      return other != sparkle && other->boundingBox().intersects(sparkle->boundingBox());
    };
    GlobalVar::addChildFromParent(sparkle, trophy, true);
    const Vec2 centre = sparkle->position();
    sparkle->setPosition(centre + drawSparkleOffset());
    twinkle(*sparkle);
    for (int draws = 0; draws < kMostRedraws && std::ranges::any_of(sparkles, touches); ++draws) {
      sparkle->setPosition(centre + drawSparkleOffset());
    }
  }
}

Action popUp(float seconds) { return easeBackOut(scaleTo(seconds, 1)); }

}  // namespace

ScenePtr SceneResult::scene() {
  return present(std::make_shared<SceneResult>(), {.name = "SceneResult"});
}

void SceneResult::init() {
  // Ids count from 1 and the table from 0. An id outside 1 to 4 makes at() throw here, before
  // anything is built.
  const Game& game = kGames.at(CustomVar::idGame - 1);
  const bool scored = game.thresholds.has_value();
  starCount_ = starsEarned(game);

  addSprite(*this, "BGNotifikasi.jpg", kScreenCentre);
  addSprite(*this, "SceneResult/PanelResult.png", kScreenCentre);
  addSprite(*this, "SceneResult/LabelNilai.png", {616, 451}).setVisible(scored);
  addSprite(*this, "SceneResult/PanelIcon.png", {315, 381});
  addGamePictures(*this, "IconGame", {314, 378});
  addGamePictures(*this, "Teks", {315, 272});
  addAwards();
  // Without scores the trophy moves left into their place.
  addTrophy(scored ? Vec2{878, 386} : Vec2{628, 436});
  starTotal_ = StarTotal::addTo(*this);
  addScores(scored);
  // Saving the best score draws the letters of its cipher, and the sparkles draw after them.
  addSparkles(*trophy_);
  addButtons();
}

void SceneResult::addAwards() {
  // Added from left to right, so that each star is drawn over the one before it, while the index
  // is the order of winning: left, right, middle.
  for (const int award : {0, 2, 1}) {
    Sprite& star =
        addSprite(*this, concat("SceneResult/Bintang", award + 1, ".png"), kStarPlaces[award]);
    star.setScale(0);
    awards_[award].star = &star;
  }
  for (auto& [star, trail] : awards_) {
    trail =
        &addChild(std::make_shared<Particles>(glitter(100, 40, ParticleSettings::kEndless, 0.85f)),
                  kTrailOrder);
    RuvoRes::setParticleTexture(*trail, "Bintang.png", false);
    trail->setScale(0.75f);
    trail->setPosition(star->position());
    // Hidden until hit() shows it, so the trail of a star that was not won stays out of sight.
    trail->setVisible(false);
  }
}

void SceneResult::addTrophy(Vec2 place) {
  trophy_ = &addSprite(*this, "SceneResult/Piala.png", place);
  trophy_->setRotation(15);
  trophy_->setScale(0);
}

void SceneResult::addScores(bool scored) {
  const auto addScore = [this, scored](Vec2 place) -> Label& {
    Label& label = addLabel(*this, "9999", "fonts/Dimbo.ttf", 40, {120, 52}, place);
    label.setColor({150, 0, 10});
    label.setVisible(scored);
    return label;
  };
  Label& last = addScore({728, 482});
  Label& best = addScore({728, 420});
  // Returns before settleBestScore(), so a game without a score saves nothing.
  if (!scored) return;
  GlobalVar::setLabelWithValue(last, CustomVar::score, 4);
  GlobalVar::setLabelWithValue(best, settleBestScore(), 4);
}

void SceneResult::addButtons() {
  Menu& menu = addMenu(*this);
  buttons_ = {&addButton(menu, "ButtonHome1.png", {533, 286}, [this] { ButtonHomeCallback(); }),
              &addButton(menu, "SceneResult/ButtonReplay1.png", {687, 286},
                         [this] { ButtonReplayCallback(); })};
  for (Button* button : buttons_) button->setScale(0);
}

void SceneResult::playOpening() {
  RuvoAudio::stopBackgroundMusic();
  Screen::playOpening();
}

void SceneResult::afterOpening() {
  constexpr float kPopSeconds = 0.3f;
  constexpr std::array kHits{&SceneResult::sHit1, &SceneResult::sHit2, &SceneResult::sHit3};
  Screen::afterOpening();
  trophy_->run(sequence(delay(2.5f), popUp(0.25f)));
  after(2.5f, [this] { sPujian(); });
  for (int award = 0; award < starCount_; ++award) {
    // Three stars start at 1, 1.4 and 1.8 s, and the applause follows the last pop at 2.1 s, ahead
    // of the trophy and the praise at 2.5 s. With no stars the loop does nothing, and there is no
    // applause.
    const float start = 1 + 0.4f * static_cast<float>(award);
    awards_[award].star->run(sequence(
        delay(start), [this, sound = kHits[award]] { (this->*sound)(); }, popUp(kPopSeconds)));
    if (award == starCount_ - 1) after(start + kPopSeconds, [this] { sApplause(); });
  }
}

void SceneResult::hit(int award) {
  playSound(concat("sfx/starhit", award + 1));
  awards_[award].trail->setVisible(true);
}

void SceneResult::sApplause() {
  playSound("sfx/result/applause");
  // The theme, silent since playOpening(), returns 2 s into the applause.
  after(2, sBGM);
}

void SceneResult::sBGM() { RuvoAudio::playMainTheme(); }

void SceneResult::sPujian() {
  playSound(concat("sfx/result/", kPraises[randomInt(1, std::ssize(kPraises)) - 1]));
  playSound("sfx/cringLong");
  // The trails set off a second apart.
  for (int award = 0; award < starCount_; ++award) {
    // Trail n, counted from 0, sets off after n seconds and lands 1.4 s later, so with three stars
    // the total grows at 1.4, 2.4 and 3.4 s.
    awards_[award].trail->run(sequence(
        delay(static_cast<float>(award)), jumpTo(1.4f, starTotal_.spriteBintang->position(), 75, 1),
        [this] { addBintang(); }, delay(0.5f), hide()));
  }
  // The last trail lands at starCount_ + 0.4 s, so the buttons follow 0.85 s after it: for three
  // stars at 4.25 s against 3.4 s. With no stars they come after 1.25 s.
  after(static_cast<float>(starCount_) + 1.25f, [this] { showButtons(); });
}

void SceneResult::addBintang() {
  starTotal_.spriteBintang->run(sequence(scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1)));
  playSound("sfx/cringShort");
  starTotal_.addOne();
  starTotal_.labelBintang->run(jumpBy(0.5f, {}, 20, 1));
}

void SceneResult::showButtons() {
  // Until now choose() turns every press away, so neither button can close the screen while stars
  // are still on their way to the total.
  ready_ = true;
  for (Button* button : buttons_) button->run(popUp(0.25f));
}

void SceneResult::ButtonHomeCallback() { choose(kToGameMap); }

void SceneResult::ButtonReplayCallback() { choose(CustomVar::idGame); }

void SceneResult::choose(int destination) {
  // playClosing() sets `frozen`, so a second press during the closing is ignored as well.
  if (frozen || !ready_) return;
  playSound(kTouchSound);
  closeTo(destination);
}

void SceneResult::playClosing() {
  frozen = true;
  closeThroughInterstitial([this] { afterClosing(); });
}

void SceneResult::leave() {
  playSound(kTouchSound);
  // Game ids start at 1, so 0 is free to mean the map.
  if (nextScene == kToGameMap) {
    RuvoAudio::playMainTheme();
    goTo(Route::GameMap);
    return;
  }
  const GameStart& replay = kGames.at(nextScene - 1).start;
  replay.playTheme();
  goTo(replay.route);
}

}  // namespace kobumi
