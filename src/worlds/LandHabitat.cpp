// The land world and its puzzles.
#include "worlds/Habitat.h"

namespace kobumi {
namespace {

// Listed from back to front. Each place is that of the picture's centre even where an anchor is
// given; the anchor only sets the point about which a moving picture turns. DaunA1, with {0.8f,
// 0}, turns about a point on its lower edge, four fifths of the way across. Because landHabitat()
// asks for Still copies, these leaves swing on the first page and rest on the others.
std::vector<Decoration> decorations() {
  using enum Decoration::Motion;
  // An entry with two values keeps the centre anchor and does not move, so just the four DaunA
  // leaves have a motion. The same flower picture is used four times at different places, and each
  // use is an entry of its own.
  return {
      {"BGDarat.jpg", {512, 384}},
      {"SceneHewanDarat/BungaMawar.png", {-122, 571}},
      {"SceneHewanDarat/BungaMawar2.png", {1143, 570}},
      {"SceneHewanDarat/BungaMawarDaunTutup.png", {1202, 541}},
      {"SceneHewanDarat/DaunA1.png", {1153, 138}, {0.8f, 0}, Swing},
      {"SceneHewanDarat/DaunA2.png", {-146, 138}, {0.4f, 0}, Swing},
      {"SceneHewanDarat/DaunA3.png", {-47, 100}, {0.05f, 0}, Swing},
      {"SceneHewanDarat/DaunA4.png", {-3, 37}, {0, 0.15f}, Swing},
      {"SceneHewanDarat/BungaPutihKuningSatuan.png", {-117, 75}},
      {"SceneHewanDarat/BungaPutihKuningSatuan.png", {-147, 31}},
      {"SceneHewanDarat/BungaPutihKuningSatuan.png", {-86, 34}},
      {"SceneHewanDarat/BungaPutihKuningSatuan.png", {-44, 21}},
      {"SceneHewanDarat/DaunB1.png", {1078, 11}},
      {"SceneHewanDarat/DaunB2.png", {1139, 87}},
      {"SceneHewanDarat/DaunB3.png", {1182, 90}},
      {"SceneHewanDarat/DaunB4.png", {1216, 72}},
      {"SceneHewanDarat/DaunB5.png", {1213, 37}},
  };
}

// clang-format off
std::vector<Animal> animals() {
  // The order fixes each animal's number, index plus one: the dog is 1 and the tiger 14. World
  // places count on from the first page, so x runs up to 3565 over the three pages. A shadow is
  // scaled along with its skeleton: the dog's 1.7 becomes 0.68 in the world, at 0.4, and 1.615 in
  // the puzzle, at 0.95. Outline points are places on the puzzle screen and do not follow
  // puzzleCentre, so moving the silhouette means moving its points too. A tenth point would call
  // for "Angka10.png" and the sound "sfx/angka/10".
  return {
      // The dog
      {.name = "anjing", .prefix = "Anjing", .silhouetteImage = "AnjingSiluet.png",
       .silhouette = {{806, 600}, 0.4f}, .skeleton = {{786, 460}, 0.4f},
       .shadow = Placing{{0, 0}, 1.7f}, .puzzleCentre = {508, 452},
       .outline = {{321, 726}, {546, 738}, {706, 586}, {848, 481}, {776, 167},
                   {376, 150}, {162, 345}, {252, 557}}},
      // The sheep
      {.name = "domba", .prefix = "Domba", .silhouetteImage = "DombaSiluet.png",
       .silhouette = {{328, 618}, 0.45f}, .skeleton = {{348, 448}, 0.5f},
       .shadow = Placing{{0, 0}, 2}, .puzzleCentre = {508, 452},
       .outline = {{204, 673}, {518, 724}, {756, 654}, {841, 459}, {771, 303},
                   {676, 163}, {347, 185}, {225, 321}, {189, 499}}},
      // The duck
      {.name = "itik", .prefix = "Itik", .silhouetteImage = "ItikSiluet.png",
       .silhouette = {{789, 310}, 0.55f}, .skeleton = {{789, 180}, 0.55f},
       .shadow = Placing{{0, 20}, 1}, .puzzleCentre = {538, 452},
       .outline = {{306, 581}, {456, 721}, {587, 592}, {487, 473}, {745, 503},
                   {785, 385}, {634, 178}, {444, 215}, {403, 364}}},
      // The cat
      {.name = "kucing", .prefix = "Kucing", .silhouetteImage = "KucingSiluet.png",
       .silhouette = {{534, 343}, 0.35f}, .skeleton = {{534, 213}, 0.35f},
       .shadow = Placing{{0, 0}, 1.35f}, .puzzleCentre = {548, 452},
       .outline = {{220, 716}, {632, 724}, {637, 492}, {728, 421}, {873, 536},
                   {826, 381}, {676, 190}, {429, 198}, {229, 429}}},
      // The rooster
      {.name = "ayam", .prefix = "Ayam", .silhouetteImage = "AyamSiluet.png",
       .silhouette = {{222, 299}, 0.5f}, .skeleton = {{222, 179}, 0.5f},
       .shadow = Placing{{0, 0}, 1.15f}, .puzzleCentre = {548, 452},
       .outline = {{477, 727}, {574, 632}, {608, 463}, {723, 520}, {745, 377},
                   {655, 189}, {443, 193}, {371, 327}, {354, 538}}},
      // The cow
      {.name = "sapi", .prefix = "Sapi", .silhouetteImage = "DaratSapiSiluet.png",
       .silhouette = {{2200, 600}, 0.55f}, .skeleton = {{2200, 430}, 0.55f},
       .shadow = Placing{{0, 0}, 2},
       .outline = {{286, 721}, {543, 683}, {765, 611}, {854, 442}, {916, 279},
                   {691, 204}, {450, 208}, {327, 326}, {252, 548}}},
      // The elephant
      {.name = "gajah", .prefix = "Gajah", .silhouetteImage = "DaratGajahSiluet.png",
       .silhouette = {{1732, 618}, 0.55f}, .skeleton = {{1732, 448}, 0.55f},
       .shadow = Placing{{0, 0}, 2},
       .outline = {{459, 646}, {727, 658}, {895, 528}, {809, 334}, {661, 312},
                   {634, 185}, {362, 206}, {331, 371}, {276, 561}}},
      // The deer
      {.name = "rusa", .prefix = "Rusa", .silhouetteImage = "DaratRusaSiluet.png",
       .silhouette = {{2153, 350}, 0.7f}, .skeleton = {{2153, 180}, 0.7f},
       .shadow = Placing{{25, 0}, 1},
       .outline = {{511, 723}, {648, 670}, {590, 531}, {633, 439}, {785, 421},
                   {729, 198}, {502, 190}, {479, 433}, {357, 528}}},
      // The rabbit
      {.name = "kelinci", .prefix = "Kelinci", .silhouetteImage = "DaratKelinciSiluet.png",
       .silhouette = {{1898, 343}, 0.65f}, .skeleton = {{1898, 173}, 0.65f},
       .shadow = Placing{{15, 0}, 1},
       .outline = {{411, 729}, {568, 564}, {728, 725}, {712, 429}, {620, 339},
                   {742, 190}, {459, 187}, {488, 303}, {452, 447}}},
      // The monkey
      {.name = "monyet", .prefix = "Monyet", .silhouetteImage = "DaratMonyetSiluet.png",
       .silhouette = {{1586, 299}, 0.58f}, .skeleton = {{1586, 129}, 0.58f},
       .shadow = Placing{{-15, 0}, 1},
       .outline = {{419, 559}, {607, 692}, {753, 554}, {773, 356}, {633, 258},
                   {444, 208}, {347, 329}, {541, 382}, {433, 440}}},
      // The horse
      {.name = "kuda", .prefix = "Kuda", .silhouetteImage = "DaratKudaSiluet.png",
       .silhouette = {{3565, 584}, 0.65f}, .skeleton = {{3565, 424}, 0.65f},
       .shadow = Placing{{0, 0}, 1.65f},
       .outline = {{322, 542}, {411, 728}, {596, 494}, {799, 440}, {734, 312},
                   {642, 176}, {447, 206}, {420, 350}, {454, 510}}},
      // The rhinoceros
      {.name = "badak", .prefix = "Badak", .silhouetteImage = "DaratBadakSiluet.png",
       .silhouette = {{3075, 592}, 0.6f}, .skeleton = {{3045, 462}, 0.6f},
       .shadow = Placing{{0, 0}, 1.85f},
       .outline = {{373, 610}, {534, 670}, {767, 632}, {873, 482}, {746, 380},
                   {668, 250}, {335, 246}, {255, 376}, {323, 498}}},
      // The buffalo
      {.name = "kerbau", .prefix = "Kerbau", .silhouetteImage = "DaratKerbauSiluet.png",
       .silhouette = {{3447, 292}, 0.6f}, .skeleton = {{3447, 162}, 0.6f},
       .shadow = Placing{{0, 0}, 2},
       .outline = {{272, 686}, {524, 710}, {773, 618}, {928, 301}, {775, 210},
                   {610, 240}, {378, 218}, {289, 353}, {206, 531}}},
      // The tiger
      {.name = "harimau", .prefix = "Harimau", .silhouetteImage = "DaratHarimauSiluet.png",
       .silhouette = {{2895, 282}, 0.65f}, .skeleton = {{2895, 152}, 0.65f},
       .shadow = Placing{{20, 0}, 1.2f},
       .outline = {{538, 439}, {485, 656}, {654, 712}, {833, 643}, {726, 435},
                   {857, 317}, {692, 216}, {472, 236}, {311, 381}}},
  };
}
// clang-format on

}  // namespace

// The one copy of the land world's content, built on the first call and kept until the program
// ends. The screens hold references into it rather than copies, and the texts are views of string
// literals, so nothing here may be replaced by a string that is built at run time and then goes
// away.
const Habitat& landHabitat() {
  // Designated initializers have to follow the order in which Habitat declares its fields.
  // copyOrder is left out and therefore empty, which means that the copies are stacked like the
  // originals. The click comes after closing, so closing does not cut it off as it does in the air
  // world. The skeleton's scale of 0.95 applies to every animal in the puzzle, whatever its scale
  // in the world.
  static const Habitat habitat{
      .folder = "darat",
      .world = Route::LandWorld,
      .puzzle = Route::LandPuzzle,
      .pages = 3,
      .prompt = "sfx/quest_taman_satwa_darat",
      .ambience = Habitat::Ambience::Leaves,
      .click = Habitat::Click::AfterClosing,
      .clicksOnSilhouettes = true,
      .hasCalls = true,
      .decorations = decorations(),
      .copies = Habitat::Copies::Still,
      .puzzleBackdrop = {{"BGDarat.jpg", {512, 384}}},
      .puzzleSkeleton = {{538, 182}, 0.95f},
      .animals = animals(),
  };
  return habitat;
}

}  // namespace kobumi
