// The game state that one screen leaves for the next. It lasts as long as the process.
#pragma once

#include <array>

namespace kobumi {

class CustomVar {
 public:
  // Which spoken instruction is still due since the world chooser opened.
  enum Narration : int { WorldPromptDue, PuzzlePromptDue, BothHeard };
  // The games that end on the result screen.
  enum GameId : int { EggGame = 1, DragonflyGame, FishGame, MelodyGame };

  // Restores the values at load.
  static void reset() {
    jarakX = score = jumlahBintang = 0;
    HewanPilih = persetujuanPath = 1;
    idGame = EggGame;
    highScore = {};
    resetWorlds();
  }

  // Every animal is a silhouette again, and the worlds open on their first page.
  static void resetWorlds() {
    hewanDone = {};
    lastPosition = 0;
    masukTamanSatwaAwal = WorldPromptDue;
  }

  // "x distance": the margin on either side of the 1024-wide design area.
  static inline int jarakX = 0;
  // "Chosen animal": its number in its world, from 1.
  static inline int HewanPilih = 1;
  // "Animal done": nonzero at an animal's number - 1 once its puzzle is solved. The worlds share
  // it.
  static inline std::array<int, 14> hewanDone{};
  // "First entry to the animal park": a Narration.
  static inline int masukTamanSatwaAwal = WorldPromptDue;
  // The page that a world shows, from 0.
  static inline int lastPosition = 0;
  // The GameId of the game last started.
  static inline int idGame = EggGame;
  // Of the last timed game.
  static inline int score = 0;
  // By game id - 1; mirrors the saved best scores.
  static inline std::array<int, 4> highScore{};
  // "Number of stars"; mirrors the saved total.
  static inline int jumlahBintang = 0;
  // "Consent path": where the parental gate leads, 0 the parents' area, 1 the credits page.
  static inline int persetujuanPath = 1;
};

}  // namespace kobumi
