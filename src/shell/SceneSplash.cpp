/*
 * Shows the logo animation first and only then looks at the stored flag that decides whether
 * assets must be unpacked. If the flag is set, loadAsset() starts at once; otherwise extraction is
 * started and update() polls it until it succeeds or fails. Both ways meet in loadAsset(), which
 * spreads the pack loads over timers so that the bar can move between them, and the last of them
 * leads to finish(). The progress nodes are created in init(), because update() and loadAsset()
 * use their pointers without checking them.
 */
#include "shell/SceneSplash.h"

#include "engine/io/KeyValueStore.h"
#include "promo/RuvoAds.h"
#include "runtime/GlobalVar.h"
#include "runtime/RuvoAudio.h"
#include "runtime/RuvoRes.h"
#include "runtime/Stage.h"

namespace kobumi {
namespace {

constexpr int kPackCount = 8;
constexpr int kStreakCount = 7;
constexpr Vec2 kProgressPlace{512, 180};

// Says what went wrong, so that the parent knows what would mend it.
std::string_view failureText() {
  switch (RuvoRes::unzipFailure()) {
    case UnzipFailure::NoSpace:
      return "The app could not be prepared.\nPlease check the free space and start it again.";
    case UnzipFailure::Unwritable:
      return "The app could not be prepared: its folder cannot be written.\n"
             "Please check the storage and start it again.";
    // Any failure not named above, including a kind added later, is reported as damaged data.
    default:
      return "The app could not be prepared: its data is damaged.\nPlease install it again.";
  }
}

// This screen is not shifted, so each place is.
Vec2 centred(Vec2 place) { return GlobalVar::relativeSize + place; }

Sprite& addFadedOut(Node& screen, std::string_view frame, Vec2 place) {
  Sprite& sprite = addSprite(screen, frame, centred(place));
  sprite.setOpacity(0);
  return sprite;
}

// The two moves cancel out, so the sprite ends where it was placed. With 50, a letter at y 428
// rises to 478 in 0.3 s and is back at 0.6 s, just as the fade ends. The sprite must start at
// opacity 0.
Action bounceIn(float distance) {
  return spawn(sequence(moveBy(0.3f, {0, distance}), moveBy(0.3f, {0, -distance})), fadeIn(0.6f));
}

}  // namespace

ScenePtr SceneSplash::scene() {
  return present(std::make_shared<SceneSplash>(), {.name = "SceneSplash", .shifted = false});
}

void SceneSplash::init() {
  RuvoAds::hideBanner();
  // Kept as a member because finish() must name the same .plist to release these frames.
  packBase_ = concat("splash/tpack/", RuvoRes::usesLowResolution() ? "sd" : "hd", "_SceneSplash");
  frames().addFrames(packBase_ + ".plist", packBase_ + ".png");

  addSprite(*this, "SceneSplash/Splash.jpg", centred(kScreenCentre));
  const float streaksOver = addStreaks();
  addLogo();
  addProgress();
  after(streaksOver + 1.5f, [this] { endLogo(); });
}

float SceneSplash::addStreaks() {
  // Each gap is 0.2 s plus a random part of up to 0.2 s if randomUnit() runs from 0 to 1. Seven
  // gaps then return 2.9 to 4.3 s, and init() calls endLogo() 1.5 s after that.
  float wait = 1.5f;
  for (int streak = 0; streak < kStreakCount; ++streak) {
    const float y = GlobalVar::relativeSize.y + 100 + 550 * randomUnit();
    addSprite(*this, "SceneSplash/Line.png", {-160, y})
        .run(sequence(delay(wait), moveTo(0.5f, {1500, y})));
    wait += 0.2f + 0.2f * randomUnit();
  }
  return wait;
}

void SceneSplash::addLogo() {
  Sprite& outline = addFadedOut(*this, "SceneSplash/Stroke.png", {512, 386});
  Sprite& maker = addFadedOut(*this, "SceneSplash/TextRuvoKarya.png", {517, 318});
  Sprite& address = addSprite(*this, "SceneSplash/TextLink.png", centred({512, 310}));
  Sprite& letterK = addFadedOut(*this, "SceneSplash/LogoK.png", {512, 394});
  Sprite& letterR = addFadedOut(*this, "SceneSplash/LogoR.png", {512, 428});
  maker.setScale(0.9f);
  address.setVisible(false);

  letterR.run(bounceIn(50));
  letterK.run(bounceIn(-50));
  // The sound starts at 0.5 s and the fade ends at 0.9 s, the moment at which the two texts below
  // begin to appear.
  outline.run(sequence(delay(0.5f), playRuvoKarya, fadeIn(0.4f)));
  address.run(sequence(delay(0.9f), show(), moveBy(0.6f, {0, -50})));
  maker.run(sequence(delay(0.9f), fadeIn(0.6f)));
}

void SceneSplash::addProgress() {
  barPanel_ = &addSprite(*this, "SceneSplash/LoadingBarPanel.png", centred(kProgressPlace));
  barPanel_->setScale(0);
  bar_ = &addChild(std::make_shared<ProgressBar>(frames().find("SceneSplash/LoadingBar.png")));
  bar_->setPosition(centred(kProgressPlace));
  bar_->setScale(0);

  const TextStyle style{.font = kPackagedFont, .size = 20, .shadow = {{kBlack, {1, -2}}}};
  progressLabel_ = &addChild(std::make_shared<Label>("", style), 25);
  progressLabel_->setPosition(centred(kProgressPlace));
}

void SceneSplash::playRuvoKarya() { RuvoAudio::playEffect("splash/sfx/ruvokarya", 1, false, true); }

void SceneSplash::endLogo() {
  if (store().getBool(kAssetLoadedKey, false)) {
    RuvoRes::getResourcesPath();
    loadAsset();
  } else {
    RuvoRes::unzipResources();
    scheduleUpdate();
  }
}

// Watches the extraction.
void SceneSplash::update() {
  if (RuvoRes::hasUnzipFailed()) {
    // Polling stops before either outcome is handled, so loadAsset() cannot be started again by
    // the next frame.
    unscheduleUpdate();
    if (isTheDisks(RuvoRes::unzipFailure()) && RuvoRes::hasUnpackedTree()) {
      // The tree that an earlier start unpacked serves, with what it lacks, until the disk lets it
      // be repaired; it stays marked, so that the next start tries again.
      progressLabel_->setVisible(false);
      loadAsset();
    } else {
      progressLabel_->setText(failureText());
    }
    return;
  }
  if (RuvoRes::getUnzIsDone()) {
    unscheduleUpdate();
    progressLabel_->setVisible(false);
    store().setBool(kAssetLoadedKey, true);
    loadAsset();
  }
  progressLabel_->setText("Preparing for first use " + RuvoRes::getUnzipProgress());
}

void SceneSplash::loadAsset() {
  barPanel_->run(easeBackOut(scaleTo(0.15f, 1)));
  bar_->run(easeBackOut(scaleTo(0.15f, 1)));
  for (int pack = 0; pack < kPackCount; ++pack) {
    // The first pack waits 0.16 s, just past the 0.15 s in which the bar grows. Pack 7 loads at
    // 0.86 s and brings the bar from 87.5 to 100 percent; finish() follows 0.2 s later.
    after(0.16f + 0.1f * static_cast<float>(pack), [this, pack] {
      RuvoRes::loadTexturePack(concat("KobumiTamanSatwa-", pack));
      bar_->setPercentage(100.0f / kPackCount * static_cast<float>(pack + 1));
      if (pack + 1 == kPackCount) after(0.2f, [this] { finish(); });
    });
  }
}

void SceneSplash::finish() {
  frames().removeFrames(packBase_ + ".plist");
  goTo(Route::Parade, 0.25f);
}

}  // namespace kobumi
