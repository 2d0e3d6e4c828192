/*
 * Sends the four contact buttons through followLink(), and works the logo, a plain sprite, as a
 * button by hand. A touch that begins on the logo sets logoHeld_; moving changes only the pressed
 * look, and lifting the finger on the logo opens the web site. An end and a cancel both finish in
 * releaseLogo(), which restores the sprite.
 */
#include "shell/SceneSettings.h"

#include "BuildSettings.h"
#include "promo/Badges.h"
#include "runtime/RuvoAnalytics.h"
#include "runtime/RuvoAudio.h"
#include "runtime/Stage.h"

namespace kobumi {
namespace {

constexpr Rgb kPressedGrey{200, 200, 200};

}  // namespace

ScenePtr SceneSettings::scene() {
  return present(std::make_shared<SceneSettings>(), {.name = "SceneSettings"});
}

void SceneSettings::init() {
  addSprite(*this, kMeadowBackdrop, kScreenCentre);
  addSprite(*this, "SceneSettings/TeksAplikasiini.png", {512, 569});
  addSprite(*this, "SceneSettings/TeksKritik.png", {274, 238});
  addSprite(*this, "SceneSettings/TeksDipersembahkan.png", {837, 258});
  addGreeting();
  logo_ = &addSprite(*this, "SceneSettings/LogoRuvo.png", {836, 178});
  addCornerBadge(*logo_, kClearBadge);
  addButtons();
}

void SceneSettings::addGreeting() {
  // Swings around x 704, 30 points to each side, with 3.5 seconds for each way.
  const auto bounceTo = [](float x) { return easeBounceOut(moveTo(3.5f, atLeftEdge({x, 703}))); };
  addSprite(*this, "TeksHaloAyah.png", atLeftEdge({704, 703}))
      .run(repeatForever(sequence(bounceTo(734), bounceTo(674))));
}

void SceneSettings::addButtons() {
  Menu& menu = addMenu(*this);
  addCloseButton(menu, atLeftEdge({57, 712}));
  const auto add = [&menu](std::string_view name, Vec2 place, Callback onTap) -> Button& {
    return addButton(menu, concat("SceneSettings/Button", name, "1.png"), place, std::move(onTap));
  };
  const auto mark = [](Button& button) { addBadge(button, kClearBadge, {0, 60}); };
  mark(add("GPlus", {293, 406}, [this] { ButtonGPlusCallback(); }));
  mark(add("Fb", {512, 406}, [this] { ButtonFbCallback(); }));
  mark(add("Twitter", {730, 406}, [this] { ButtonTwitterCallback(); }));
  // The one button of the four that gets no badge.
  add("Email", {274, 152}, [this] { ButtonEmailCallback(); });
}

// The tap is reported before open(), which takes the user out of the app.
void SceneSettings::followLink(const std::string& reportedAs, void (*open)()) {
  if (frozen) return;
  playSound(kTouchSound);
  RuvoAnalytics::logAction("Button", reportedAs);
  open();
}

// Takes no notice of nextScene, since the page has one way back.
void SceneSettings::leave() { goTo(Route::Parents); }

void SceneSettings::touchBegan(Vec2 point) {
  if (!isOnLogo(point)) return;
  logoHeld_ = true;
  showLogoPressed(true);
}

void SceneSettings::touchMoved(Vec2 point) {
  // Sliding off shows the logo released but keeps logoHeld_, so that sliding back presses it
  // again.
  if (logoHeld_) showLogoPressed(isOnLogo(point));
}

void SceneSettings::touchEnded(Vec2 point) {
  // Has to come before releaseLogo(), which clears logoHeld_.
  if (logoHeld_ && isOnLogo(point)) GlobalVar::jniShowUrl(settings::kWebUrl);
  releaseLogo();
}

void SceneSettings::showLogoPressed(bool pressed) {
  logo_->setScale(pressed ? 0.85f : 1);
  logo_->setColor(pressed ? kPressedGrey : kWhite);
}

void SceneSettings::releaseLogo() {
  logoHeld_ = false;
  showLogoPressed(false);
}

}  // namespace kobumi
