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
  void setTagLast();
  void deleteSprite();
  void pressColour(Rgb tint, std::string_view sound);
  const Animal* seatedAnimal() const;

  std::vector<Animal> animals;
  std::array<WaitingPlace, 2> places_{
      WaitingPlace{WaitingLeft, {149, 164}, {500, 0}, 99},
      WaitingPlace{WaitingRight, {889, 164}, {-500, 0}, 98},
  };
  // The type of the animal last sent to the seat.
  int centreType = kNoType;
  // From a tap until the tapped animal has landed on the seat.
  bool exchanging_ = false;
  bool colourHintShown = false;
  int pressCount = 0;
};

}  // namespace kobumi
