// Which screen and which theme belong to each game, for the map that opens it and the result screen
// that replays it.
#pragma once

#include "runtime/Routes.h"
#include "runtime/RuvoAudio.h"

namespace kobumi {

struct GameStart {
  Route route;
  int theme;

  void playTheme() const {
    RuvoAudio::stopBackgroundMusic();
    RuvoAudio::playGameTheme(theme);
  }
};

inline constexpr GameStart kEggStart{Route::EggGame, 2};
inline constexpr GameStart kDragonflyStart{Route::DragonflyGame, 3};
inline constexpr GameStart kFishStart{Route::FishGame, 4};
inline constexpr GameStart kMelodyStart{Route::MelodyGame, 5};
inline constexpr GameStart kDressUpStart{Route::DressUpGame, 6};

}  // namespace kobumi
