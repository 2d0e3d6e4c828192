// The air world and its puzzles.
#include "worlds/Habitat.h"

namespace kobumi {
namespace {

// Listed from back to front. The indices matter as well, because copyOrder in airHabitat() refers
// to them: sixteen entries, 0 to 15. Inserting or removing one shifts all that follow it, and
// copyOrder has to be adjusted to match.
std::vector<Decoration> decorations() {
  return {
      {"BGUdara.jpg", {512, 384}},
      {"SceneHewanUdara/Teratai.png", {639, 450}},
      {"SceneHewanUdara/Bunga2.png", {-67, 259}},
      {"SceneHewanUdara/Bunga1.png", {-98, 231}},
      {"SceneHewanUdara/Bunga3.png", {-53, 243}},
      {"SceneHewanUdara/BungaTutup.png", {1221, 146}},
      {"SceneHewanUdara/BungaTutup.png", {-141, 146}},
      {"SceneHewanUdara/RumputFG1.png", {1101, 28}},
      {"SceneHewanUdara/RumputFG2.png", {1136, 69}},
      {"SceneHewanUdara/RumputFG3.png", {1174, 86}},
      {"SceneHewanUdara/RumputFG3.png", {-176, 79}},
      {"SceneHewanUdara/RumputFG4.png", {-121, 84}},
      {"SceneHewanUdara/RumputFG5.png", {-84, 68}},
      {"SceneHewanUdara/RumputFG6.png", {-48, 28}},
      {"KayuBayangan.png", {650, 128}},
      {"Kayu.png", {650, 200}},
  };
}

// clang-format off
std::vector<Animal> animals() {
  // The position in this list is the animal's identity: its number is the index plus one, so the
  // bee at index 5 is number 6, and the puzzle records its success under that index. Reordering
  // gives the numbers to other animals. No prefix is set, so the animations are plainly "Idle",
  // "Klik1" and "Klik2", and without a shadow addAnimal() adds none. The name goes into the paths
  // of the skeleton and the sounds, as in "udara/capung/skeleton", while the silhouette's file
  // name is given separately and need not match it.
  return {
      // The dragonfly
      {.name = "capung", .silhouetteImage = "UdaraCapungSiluet.png",
       .silhouette = {{587, 574}, 0.35f}, .skeleton = {{587, 454}, 0.35f},
       .outline = {{283, 422}, {607, 443}, {474, 545}, {576, 677}, {733, 469},
                   {866, 408}, {726, 259}, {528, 275}, {553, 356}}},
      // The pigeon
      {.name = "dara", .silhouetteImage = "UdaraDaraSiluet.png",
       .silhouette = {{412, 662}, 0.33f}, .skeleton = {{412, 542}, 0.33f},
       .outline = {{346, 631}, {480, 732}, {637, 559}, {769, 381}, {804, 256},
                   {635, 263}, {436, 201}, {461, 300}, {343, 395}}},
      // The cockatoo
      {.name = "kakaktua", .silhouetteImage = "UdaraKakatuaSiluet.png",
       .silhouette = {{787, 317}, 0.42f}, .skeleton = {{787, 217}, 0.42f},
       .outline = {{311, 661}, {519, 734}, {556, 576}, {650, 459}, {833, 211},
                   {646, 222}, {497, 225}, {423, 346}, {422, 495}}},
      // The canary
      {.name = "kenari", .silhouetteImage = "UdaraKenariSiluet.png",
       .silhouette = {{975, 616}, 0.34f}, .skeleton = {{975, 536}, 0.34f},
       .outline = {{283, 495}, {431, 708}, {613, 561}, {664, 424}, {863, 528},
                   {816, 393}, {699, 288}, {494, 236}, {355, 334}}},
      // The butterfly
      {.name = "kupu", .silhouetteImage = "UdaraKupuSiluet.png",
       .silhouette = {{152, 307}, 0.34f}, .skeleton = {{152, 187}, 0.34f},
       .outline = {{269, 436}, {399, 564}, {693, 701}, {736, 442}, {734, 219},
                   {572, 249}, {374, 281}}},
      // The bee
      {.name = "lebah", .silhouetteImage = "UdaraLebahSiluet.png",
       .silhouette = {{1568, 278}, 0.46f}, .skeleton = {{1568, 158}, 0.46f},
       .outline = {{325, 402}, {442, 485}, {419, 656}, {661, 657}, {802, 445},
                   {730, 250}, {486, 281}}},
      // The eagle
      {.name = "elang", .silhouetteImage = "UdaraElangSiluet.png",
       .silhouette = {{1762, 641}, 0.4f}, .skeleton = {{1762, 521}, 0.4f},
       .outline = {{340, 255}, {512, 489}, {560, 700}, {804, 601}, {765, 391}, {618, 202}}},
      // The owl
      {.name = "hantu", .silhouetteImage = "UdaraHantuSiluet.png",
       .silhouette = {{1941, 309}, 0.42f}, .skeleton = {{1941, 189}, 0.42f},
       .outline = {{349, 595}, {561, 700}, {806, 601}, {739, 256}, {566, 227}, {350, 330}}},
      // The bat
      {.name = "kelelawar", .silhouetteImage = "UdaraKelelawarSiluet.png",
       .silhouette = {{2224, 642}, 0.32f}, .skeleton = {{2224, 522}, 0.32f},
       .outline = {{235, 488}, {511, 596}, {890, 536}, {781, 382}, {582, 284}, {360, 374}}},
  };
}
// clang-format on

}  // namespace

const Habitat& airHabitat() {
  // Built on the first call and then shared. Screens keep references to it and to its animals, so
  // it must stay one unchanging object. In copyOrder two pairs trade places: 3 comes before 2,
  // which puts Bunga1 behind Bunga2 on the copies, and 10 comes before 9, which puts the RumputFG3
  // at x -176 behind the one at x 1174.
  static const Habitat habitat{
      .folder = "udara",
      .world = Route::AirWorld,
      .puzzle = Route::AirPuzzle,
      .pages = 2,
      .prompt = "sfx/quest_taman_satwa_udara",
      .ambience = Habitat::Ambience::Leaves,
      .click = Habitat::Click::BeforeClosing,
      .clicksOnSilhouettes = false,
      .hasCalls = true,
      .decorations = decorations(),
      .copies = Habitat::Copies::Still,
      .copyOrder = {0, 1, 3, 2, 4, 5, 6, 7, 8, 10, 9, 11, 12, 13, 14, 15},
      .puzzleBackdrop = {{"BGUdara.jpg", {512, 384}}},
      .puzzleSkeleton = {{568, 182}, 1},
      .animals = animals(),
  };
  return habitat;
}

}  // namespace kobumi
