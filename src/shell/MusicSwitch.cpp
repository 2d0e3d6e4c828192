/*
 * Builds a toggle that shows whether music is enabled and, when switched, stores the setting and
 * starts or stops the main theme to match.
 */
#include "shell/MusicSwitch.h"

#include "runtime/RuvoAudio.h"
#include "runtime/RuvoRes.h"

namespace kobumi {
namespace {

enum State : int { Off, On };

void ButtonMusikCallback(bool on) {
  playSound(kTouchSound);
  RuvoAudio::setMusicEnabled(on);
  // Without this, switching on would start the theme over music that already plays.
  if (on == RuvoAudio::isBackgroundMusicPlaying()) return;
  if (on) {
    RuvoAudio::playBackgroundMusic(kMainTheme, true);
  } else {
    RuvoAudio::stopBackgroundMusic();
  }
}

}  // namespace

Toggle& addMusicSwitch(const Screen& screen, Menu& menu, Vec2 place) {
  // The order must match State: index 0 is Off, 1 is On.
  std::vector states{
      RuvoRes::createButton("SceneForParents/ButtonMusikOff.png", RuvoRes::Centre, false),
      RuvoRes::createButton("SceneForParents/ButtonMusikOn.png", RuvoRes::Centre, false),
  };
  Toggle& toggle = menu.addChild(std::make_shared<Toggle>(std::move(states), Callback{}));
  toggle.setCallback([&screen, &toggle] {
    if (!screen.isFrozen()) ButtonMusikCallback(toggle.selectedIndex() == On);
  });
  toggle.setSelectedIndex(RuvoAudio::isMusicEnabled() ? On : Off);
  toggle.setPosition(place);
  return toggle;
}

}  // namespace kobumi
