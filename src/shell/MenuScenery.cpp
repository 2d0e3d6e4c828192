/*
 * Places the menu's scenery from two fixed tables, adding the entries in table order. Every prop
 * gets z-order 0, as the characters do, so the order of adding decides what covers what:
 * background first, then characters, then foreground.
 */
#include "shell/MenuScenery.h"

#include <array>
#include <span>

#include "runtime/Stage.h"

namespace kobumi {
namespace {

// An entry that leaves out secondPicture gets an empty one, which addProps() takes as a still
// picture.
struct Prop {
  std::string_view picture;
  Vec2 place;
  // A prop with a second picture flips between the two.
  std::string_view secondPicture;
};

// Later entries are drawn over earlier ones, so the backdrop has to stay first.
constexpr auto kBackground = std::to_array<Prop>({
    {"BGMenu.jpg", kScreenCentre},
    {"AirTerjunKilau_01.png", {527, 402}, "AirTerjunKilau_02.png"},
    {"BatangDaunPink.png", {986, 253}},
    {"BatangPohon.png", {954, 150}},
    {"BuahApel.png", {204, 613}},
    {"BuahApel.png", {910, 608}},
    // "Kanan" (right) and "Kiri" (left) stand the other way round.
    {"FGPohonKanan.png", {73, 384}},
    {"FGPohonKiri.png", {994, 384}},
});

// What lies left of x = 0 is for wide screens.
constexpr auto kForeground = std::to_array<Prop>({
    {"FGBungaKuning.png", {73, 75}},
    {"FGBungaRaflesia.png", {1027, 58}},
    {"FGDaun1.png", {-250, 49}},
    {"FGDaun2.png", {-216, 91}},
    {"FGDaun3.png", {-176, 107}},
    {"FGDaun4.png", {-99, 111}},
    {"FGDaun5.png", {-51, 93}},
    {"FGDaun6.png", {-6, 47}},
    {"FGDaunB1.png", {-59, 151}},
    {"FGDaunB2.png", {-48, 177}},
    {"FGDaunB3.png", {21, 175}},
    {"FGDaunB4.png", {62, 153}},
    {"FGDaunB5.png", {111, 109}},
    {"Kumbang_01.png", {-100, 148}, "Kumbang_02.png"},
});

void addProps(Node& screen, std::span<const Prop> props) {
  for (const Prop& prop : props) {
    const std::string frame = concat("SceneMenu/", prop.picture);
    Sprite& sprite = addSprite(screen, frame, prop.place);
    if (!prop.secondPicture.empty()) {
      // The first picture is listed again because the loop shows only the frames it is given; with
      // two at 0.2 seconds each, a round takes 0.4.
      sprite.run(loopFrames({frame, concat("SceneMenu/", prop.secondPicture)}));
    }
  }
}

}  // namespace

void addMenuBackground(Node& screen) { addProps(screen, kBackground); }

void addMenuForeground(Node& screen) { addProps(screen, kForeground); }

}  // namespace kobumi
