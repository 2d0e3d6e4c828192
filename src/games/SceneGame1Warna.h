// The dress-up game ("warna" is colour). Two animals wait beside a stage; the one that is tapped
// jumps onto the seat, where seven buttons colour its clothes. It has no score and no end.
#pragma once

#include <array>
#include <vector>

#include "games/MiniGame.h"

namespace kobumi {

class SceneGame1Warna final : public MiniGame {
 public:
  static ScenePtr scene();

  SceneGame1Warna() : MiniGame({}) {}

 private:
  static constexpr int kNoType = -1;
  // Where an animal's feet are while it waits, and on the seat.
  static constexpr Vec2 slotLeftPos{149, 164};
  static constexpr Vec2 slotRightPos{889, 164};
  static constexpr Vec2 centrePos{512, 262};

  // The tag of an animal's body.
  enum Role : int { WaitingLeft = 1, WaitingRight, Seated, Leaving, Gone };

  // The list shrinks while animals move, so actions refer to an animal by its body.
  struct Animal {
    Sprite* body;
    Sprite* clothes;
    int type;
    float lastX;
  };

  struct WaitingPlace {
    Role role;
    Vec2 position;
    // From off the screen to the place.
    Vec2 wayIn;
    int hintTag;
    int type = kNoType;
  };

  struct ColourButton {
    std::string_view image;
    Vec2 place;
    void (SceneGame1Warna::*pressed)();
  };

  // From left to right.
  static const std::array<ColourButton, 7> kColourButtons;

  void build() override;
  void addButtons(Menu& menu) override;
  void playOpening() override;
  void playClosing() override;
  // "Narration".
  void narasi();
  void addColourHint();
  void removeHints();

  // "Hewan" is an animal: fills the empty waiting places.
  void spawnHewan();
  void bringIn(WaitingPlace& place);
  void update() override;
  void touchBegan(Vec2 point) override;
  // "Enter the middle".
  void masukTengah(Sprite& body);
  // "Leave the area".
  void keluarArea(Sprite& seated, Sprite& next);
  // At the top of its jump down, an animal passes behind the seat.
  static void lowerOrder(Node& body) { body.setZOrder(body.zOrder() - 1); }
  void setTagLast();
  void deleteSprite();
  const Animal* seatedAnimal() const;

  // Red, orange, yellow, green, blue, indigo and purple.
  void ButtonWarna1MerahCallback() { pressColour({255, 0, 0}, "sfx/warna_merah"); }
  void ButtonWarna2JinggaCallback() { pressColour({255, 127, 0}, "sfx/warna_jingga"); }
  void ButtonWarna3KuningCallback() { pressColour({255, 255, 0}, "sfx/warna_kuning"); }
  void ButtonWarna4HijauCallback() { pressColour({0, 255, 0}, "sfx/warna_hijau"); }
  void ButtonWarna5BiruCallback() { pressColour({30, 150, 180}, "sfx/warna_biru"); }
  void ButtonWarna6NilaCallback() { pressColour({255, 0, 255}, "sfx/warna_nila"); }
  void ButtonWarna7UnguCallback() { pressColour({193, 88, 182}, "sfx/warna_ungu"); }
  void pressColour(Rgb tint, std::string_view sound);

  std::vector<Animal> animals;
  std::array<WaitingPlace, 2> places_{
      WaitingPlace{WaitingLeft, slotLeftPos, {500, 0}, 99},
      WaitingPlace{WaitingRight, slotRightPos, {-500, 0}, 98},
  };
  // The type of the animal last sent to the seat.
  int centreType = kNoType;
  // From a tap until the tapped animal has landed on the seat.
  bool exchanging_ = false;
  bool colourHintShown = false;
  int pressCount = 0;
};

}  // namespace kobumi
