// The sea world and its puzzles.
#include "worlds/Habitat.h"

namespace kobumi {
namespace {

// World adds these in list order, then again for the second page, so the 17 entries become 34
// sprites: the weed at x 939 has its copy at 939 + 1364 = 2303. Later entries stand in front of
// earlier ones, so moving an entry changes what it covers.
std::vector<Decoration> decorations() {
  using enum Decoration::Motion;
  // The middle of the bottom edge. A weed's position is thus the point where it is rooted, and
  // swaying turns it about that point instead of about its centre.
  constexpr Vec2 kFoot{0.5f, 0};
  return {
      {"BGLaut1.jpg", {512, 384}},
      {"SceneHewanLaut/GelombangLaut.png", {512, 546}},
      {"SceneHewanLaut/BatuLaut.png", {512, 210}},
      {"SceneHewanLaut/RumputLautA2.png", {939, 237}, kFoot, SwayRight},
      {"SceneHewanLaut/RumputLautA1.png", {928, 223}, kFoot, SwayLeft},
      {"SceneHewanLaut/RumputLautA3.png", {962, 228}, kFoot, SwayLeft},
      {"SceneHewanLaut/RumputLautA4.png", {977, 214}, kFoot, SwayRight},
      {"SceneHewanLaut/RumputLautC1.png", {751, 271}, kFoot, SwayRight},
      {"SceneHewanLaut/RumputLautB.png", {66, 278}, kFoot, SwayLeft},
      {"SceneHewanLaut/RumputLautC3.png", {778, 297}, kFoot, SwayLeft},
      {"SceneHewanLaut/RumputLautC2.png", {777, 268}, kFoot, SwayLeft},
      {"SceneHewanLaut/RumputLautC4.png", {804, 278}, kFoot, SwayRight},
      {"SceneHewanLaut/RumputLautC5.png", {825, 255}, kFoot, SwayRight},
      {"SceneHewanLaut/RumputLautD3.png", {604, 264}, kFoot, SwayRight},
      {"SceneHewanLaut/RumputLautD1.png", {596, 234}, kFoot, SwayLeft},
      {"SceneHewanLaut/RumputLautD2.png", {641, 243}, kFoot, SwayRight},
      {"BGLaut2.png", {512, 116}},
  };
}

// clang-format off
std::vector<Animal> animals() {
  // The order is part of the game's state: World reads hewanDone by an animal's index and stores
  // index + 1 as the choice, so the octopus is flag 3 and choice 4. Inserting an animal earlier
  // would shift both for all that follow. Positions run along the whole strip: the eel at x 2206
  // stands at 2206 - 1364 = 842 on the second page. A name is also part of asset names, such as
  // laut/lumba/skeleton, and each outline point needs a picture and a sound for its number,
  // counted from 1.
  return {
      // The squid
      {.name = "cumi", .silhouetteImage = "LautCumiSiluet.png",
       .silhouette = {{816, 544}, 0.7f}, .skeleton = {{816, 394}, 0.7f},
       .outline = {{468, 588}, {567, 730}, {672, 592}, {643, 381}, {725, 210},
                   {422, 200}, {499, 380}}},
      // The clownfish
      {.name = "badut", .silhouetteImage = "LautBadutSiluet.png",
       .silhouette = {{611, 471}, 0.4f}, .skeleton = {{611, 351}, 0.4f},
       .outline = {{404, 558}, {610, 641}, {801, 542}, {733, 320}, {521, 241},
                   {311, 282}, {304, 427}}},
      // The seahorse
      {.name = "kuda_laut", .silhouetteImage = "LautKudaLautSiluet.png",
       .silhouette = {{360, 650}, 0.5f}, .skeleton = {{360, 490}, 0.5f},
       .outline = {{406, 576}, {605, 722}, {731, 542}, {691, 337}, {512, 203},
                   {466, 328}, {502, 456}}},
      // The octopus
      {.name = "gurita", .silhouetteImage = "LautGuritaSiluet.png",
       .silhouette = {{327, 314}, 0.67f}, .skeleton = {{327, 164}, 0.67f},
       .outline = {{305, 709}, {582, 684}, {676, 463}, {910, 475}, {774, 199},
                   {570, 374}, {376, 218}, {208, 408}, {416, 418}}},
      // The starfish
      {.name = "bintang_laut", .silhouetteImage = "LautBintangSiluet.png",
       .silhouette = {{721, 249}, 0.36f}, .skeleton = {{721, 129}, 0.36f},
       .outline = {{294, 521}, {570, 714}, {834, 531}, {739, 208}, {408, 210}}},
      // The eel
      {.name = "belut", .silhouetteImage = "LautBelutSiluet.png",
       .silhouette = {{2206, 292}, 0.4f}, .skeleton = {{2206, 172}, 0.4f},
       .outline = {{216, 543}, {949, 537}, {938, 361}, {187, 376}}},
      // The shark
      {.name = "hiu", .silhouetteImage = "LautHiuSiluet.png",
       .silhouette = {{1706, 286}, 0.6f}, .skeleton = {{1706, 166}, 0.6f},
       .outline = {{170, 615}, {404, 712}, {384, 520}, {548, 682}, {987, 474},
                   {659, 217}, {489, 325}}},
      // The dolphin
      {.name = "lumba", .silhouetteImage = "LautLumbaSiluet.png",
       .silhouette = {{1625, 564}, 0.5f}, .skeleton = {{1625, 444}, 0.5f},
       .outline = {{146, 397}, {338, 651}, {712, 636}, {979, 499}, {603, 279}}},
      // The whale
      {.name = "paus", .silhouetteImage = "LautPausSiluet.png",
       .silhouette = {{2093, 582}, 0.65f}, .skeleton = {{2163, 372}, 0.65f},
       .outline = {{218, 423}, {324, 690}, {712, 482}, {793, 668}, {940, 413},
                   {641, 326}, {427, 220}}},
  };
}
// clang-format on

}  // namespace

// Built on the first call and kept until the program ends, so references to the habitat and its
// animals stay valid across screens.
const Habitat& seaHabitat() {
  // Two pages means that page numbers 0 and 1 are valid. Without a copyOrder the second page
  // repeats the decorations in their own order, and Alike lets the copies sway too. As there are
  // no calls, a tapped animal says its name without the 0.75 s wait.
  static const Habitat habitat{
      .folder = "laut",
      .world = Route::SeaWorld,
      .puzzle = Route::SeaPuzzle,
      .pages = 2,
      .prompt = "sfx/quest_taman_satwa_air",
      .ambience = Habitat::Ambience::Bubbles,
      .click = Habitat::Click::BeforeClosing,
      .clicksOnSilhouettes = false,
      .hasCalls = false,
      .decorations = decorations(),
      .copies = Habitat::Copies::Alike,
      .puzzleBackdrop = {{"BGLaut1.jpg", {512, 384}}, {"BGLaut2.png", {512, 117}}},
      .puzzleSkeleton = {{568, 172}, 1},
      .animals = animals(),
  };
  return habitat;
}

}  // namespace kobumi
