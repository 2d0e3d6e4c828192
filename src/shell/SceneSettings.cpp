#include "shell/SceneSettings.h"

#include <array>

#include "BuildSettings.h"
#include "promo/Badges.h"
#include "runtime/GlobalVar.h"
#include "runtime/RuvoAnalytics.h"
#include "runtime/RuvoAudio.h"
#include "runtime/Stage.h"

namespace kobumi {
namespace {

enum class Mark { Plain, Badged };

struct Link {
  std::string_view picture;
  Vec2 place;
  const char* reportedAs;
  void (*open)();
  Mark mark;
};

constexpr auto kLinks = std::to_array<Link>({
    {"ButtonGPlus1.png", {293, 406}, "GooglePlus", GlobalVar::jniShowGooglePlus, Mark::Badged},
    {"ButtonFb1.png", {512, 406}, "Facebook", GlobalVar::jniShowFB, Mark::Badged},
    {"ButtonTwitter1.png", {730, 406}, "Twitter", GlobalVar::jniShowTwitter, Mark::Badged},
    {"ButtonEmail1.png", {274, 152}, "Email", GlobalVar::jniShowMail, Mark::Plain},
});

constexpr Rgb kPressedGrey{200, 200, 200};

void follow(const Link& link) {
  playSound(kTouchSound);
  RuvoAnalytics::logAction("Button", link.reportedAs);
  link.open();
}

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
  const auto bounceTo = [](float x) { return easeBounceOut(moveTo(3.5f, atLeftEdge({x, 703}))); };
  addSprite(*this, "TeksHaloAyah.png", atLeftEdge({704, 703}))
      .run(repeatForever(sequence(bounceTo(734), bounceTo(674))));
}

void SceneSettings::addButtons() {
  Menu& menu = addMenu(*this);
  addCloseButton(menu, atLeftEdge({57, 712}));
  for (const Link& link : kLinks) {
    Button& button =
        addButton(menu, concat("SceneSettings/", link.picture), link.place, [this, &link] {
          if (!frozen) follow(link);
        });
    if (link.mark == Mark::Badged) addBadge(button, kClearBadge, {0, 60});
  }
}

void SceneSettings::leave() { goTo(Route::Parents); }

void SceneSettings::touchBegan(Vec2 point) {
  if (!isOnLogo(point)) return;
  logoHeld_ = true;
  showLogoPressed(true);
}

void SceneSettings::touchMoved(Vec2 point) {
  if (logoHeld_) showLogoPressed(isOnLogo(point));
}

void SceneSettings::touchEnded(Vec2 point) {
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
