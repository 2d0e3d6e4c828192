#include "monkey/Spell.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/io/KeyValueStore.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "harness/Promotion.h"
#include "harness/Sight.h"
#include "monkey/Monkey.h"
#include "runtime/CustomVar.h"
#include "runtime/RuvoArchive.h"
#include "runtime/Vocabulary.h"

namespace kobumi::harness {
namespace {

constexpr auto kFrames = std::to_array<Size>(
    {{1024, 768}, {1366, 768}, {1280, 1024}, {2560, 1600}, {2400, 1080}, {800, 480}, {1023, 767}});

// The busiest screen has about 130.
constexpr int kMostNodes = 200;
// The longest way, from the splash or from the result screen, takes a third of this.
constexpr double kSecondsToLeave = 60;
// In real seconds; a turn takes a few milliseconds.
constexpr unsigned kHangSeconds = 120;

constexpr std::string_view kMainMenu = "SceneMenu";

// Lets the monkey loose in bouts, and looks the app over after each of its turns.
class Keeper {
 public:
  Keeper(const Spell& spell, const std::string& dataDir) : spell_(spell), dice_(spell.seed) {
    options_ = {.dataDir = dataDir,
                .frame = dice_.pick(kFrames),
                .seed = spell.seed,
                .device = {.lowEnd = dice_.oneIn(2),
                           .tablet = dice_.oneIn(2),
                           .interstitialReady = dice_.oneIn(3)}};
    if (dice_.oneIn(2)) cachePromotionImages(dataDir);
  }

  std::string run() {
    double played = 0;
    int bouts = 0;
    for (; played < spell_.seconds; ++bouts) {
      if (!app_ || App::hasEnded()) launch();
      const double start = app_->time();
      const double length = dice_.between(0, dice_.oneIn(4) ? 240 : 15);
      playBout(std::min(length, spell_.seconds - played));
      played += app_->time() - start;
      leave();
      readTheLog();
    }
    return concat(bouts, " bouts, at most ", mostNodes_, " nodes");
  }

 private:
  void launch() {
    ::alarm(kHangSeconds);
    app_.reset();
    app_ = std::make_unique<App>(options_);
    app_->skipSplash(spell_.withoutAssets ? options_.dataDir + "/Resources/" : builtTree());
  }

  void playBout(double seconds) {
    // What the screens before a puzzle or the result screen might have left.
    CustomVar::HewanPilih = dice_.roll(1, std::ssize(CustomVar::hewanDone));
    CustomVar::idGame = dice_.roll(CustomVar::EggGame, CustomVar::MelodyGame);
    CustomVar::score = dice_.roll(0, 600);
    // Or the splash would bring the deleted tree back.
    if (spell_.withoutAssets) store().setBool(kAssetLoadedKey, true);
    const double end = app_->time() + seconds;
    if (!app_->open(spell_.screen)) fail("there is no screen ", spell_.screen);

    Monkey monkey(
        *app_, dice_,
        {.patient = dice_.oneIn(2), .shy = dice_.oneIn(3), .blind = spell_.withoutAssets});
    // Or it would spend most of its time on the menus.
    const bool mayWander = dice_.oneIn(2);
    while (app_->time() < end && !App::hasEnded() && (mayWander || !hasLeft())) {
      monkey.takeTurn();
      inspect();
    }
    monkey.liftEveryFinger();
  }

  bool hasLeft() const { return App::screen() != spell_.screen && !director().isChangingScene(); }

  // As a parent would: to the main menu, and on from there. Only the goodbye need not get so far.
  void leave() {
    const double limit = app_->time() + kSecondsToLeave;
    const auto persist = [&](const auto& done, const auto& findButton) {
      while (!App::hasEnded() && (!done() || director().isChangingScene())) {
        if (app_->time() > limit) fail("the screen cannot be left");
        const std::optional<Vec2> button = findButton();
        button ? app_->tap(*button) : app_->back();
        app_->wait(0.5);
        inspect();
      }
    };
    persist([] { return App::screen() == kMainMenu; }, findWayOut);
    persist([] { return App::screen() != kMainMenu; }, findWayOnward);
  }

  static std::optional<Vec2> findWayOnward() {
    if (const std::optional<Vec2> dialogsClose = findWayOut()) return dialogsClose;
    const std::optional<Sight> play = find("ButtonPlay");
    return play ? std::optional(play->box.centre()) : std::nullopt;
  }

  void inspect() {
    ::alarm(kHangSeconds);
    int nodes = 0;
    director().runningScene()->forEachInOrder([&](const Node& node) {
      ++nodes;
      if (!std::isfinite(node.toScreen()(Vec2{1, 1}).length())) fail("a node is nowhere");
    });
    if (nodes > kMostNodes) fail("there are ", nodes, " nodes");
    mostNodes_ = std::max(mostNodes_, nodes);

    if (dice_.oneIn(4)) director().draw(drawList_, options_.frame);
  }

  // Only after a bout, because a player may go by what it has heard.
  void readTheLog() {
    for (const Event& event : app_->recorder().takeEvents()) {
      if (reportsMissingAsset(event) && !spell_.withoutAssets) fail(event.subject);
    }
  }

  template <class... Pieces>
  [[noreturn]] void fail(const Pieces&... reason) const {
    throw std::runtime_error(concat("on ", App::screen(), ", ", std::lround(app_->time()),
                                    " s after a launch: ", reason...));
  }

  const Spell& spell_;
  Dice dice_;
  Options options_;
  std::unique_ptr<App> app_;
  DrawList drawList_;
  int mostNodes_ = 0;
};

}  // namespace

std::string play(const Spell& spell, const std::string& dataDir) {
  return Keeper(spell, dataDir).run();
}

}  // namespace kobumi::harness
