#include <map>
#include <random>
#include <set>

#include "runtime/Vocabulary.h"
#include "support/AppTest.h"

namespace kobumi::harness {
namespace {

using namespace testing;

// The tags of the bodies.
enum Role { Left = 1, Right, Seated, Leaving };

class DressUpGameTest : public AppTest {
 protected:
  void SetUp() override { launchInto("SceneGame1Warna"); }

  static std::vector<Sight> animals(Role role) {
    std::vector<Sight> bodies = findAll("Utuh");
    std::erase_if(bodies, [role](const Sight& body) { return body.tag != role; });
    return bodies;
  }

  static Sight animal(Role role) { return animals(role).at(0); }
  static Node& clothesOf(const Sight& body) { return *body.node->childByTag(1); }

  // "SceneGame1Warna/KudaUtuh.png" is "kuda".
  static std::string nameOf(const Sight& body) {
    std::string name = body.image.substr(body.image.find('/') + 1);
    name.front() = static_cast<char>(std::tolower(name.front()));
    return name.substr(0, name.find("Utuh"));
  }

  void tapAnimal(Role role) { app->tap(animal(role).box.centre()); }
};

TEST_F(DressUpGameTest, TheHintsLeadFromTheAnimalsToTheColoursAndComeOnce) {
  app->wait(3.3);
  tapAnimal(Left);
  tapOn("Merah");
  EXPECT_THAT(effects(), ElementsAre("sfx/quest_bermain_warna"));
  EXPECT_THAT(findAll("help"), IsEmpty());

  app->wait(0.2);
  EXPECT_THAT(findAll("help"), SizeIs(2));
  // With the seat empty a colour only says its name, and holds nothing up.
  forgetEvents();
  tapOn("Biru");
  tapAnimal(Left);
  EXPECT_THAT(effects(), ElementsAre("sfx/warna_biru", "sfx/jump"));
  app->wait(1.5);
  EXPECT_THAT(findAll("help"), ElementsAre(Field(&Sight::position, IsAt(272, 638))));

  tapOn("Merah");
  app->wait(0.4);
  tapAnimal(Right);
  app->wait(1.1);
  EXPECT_THAT(animals(Leaving), SizeIs(1));
  EXPECT_THAT(findAll("help"), IsEmpty());
}

TEST_F(DressUpGameTest, EachColourTintsTheSeatedAnimalWhichCallsAtTheThird) {
  struct Colour {
    const char* button;
    const char* sound;
    Rgb tint;
  };
  constexpr Colour kColours[]{
      {"Merah", "merah", {255, 0, 0}},     {"Jingga", "jingga", {255, 127, 0}},
      {"Kuning", "kuning", {255, 255, 0}}, {"Hijau", "hijau", {0, 255, 0}},
      {"Biru", "biru", {30, 150, 180}},    {"Nila", "nila", {255, 0, 255}},
      {"Ungu", "ungu", {193, 88, 182}},
  };
  app->wait(3.6);
  for (const Role side : {Left, Right}) {
    tapAnimal(side);
    app->wait(1.1);
    for (int presses = 1; const Colour& colour : kColours) {
      forgetEvents();
      tapOn(colour.button);
      // Too soon after the first.
      tapOn("Hijau");
      app->wait(0.4);

      std::vector sounds{concat("sfx/warna_", colour.sound), concat("sfx/pop")};
      if (presses++ == 3) sounds.insert(sounds.begin() + 1, "sfx/hewan/" + nameOf(animal(Seated)));
      EXPECT_EQ(effects(), sounds);
      EXPECT_EQ(clothesOf(animal(Seated)).color(), colour.tint);
      EXPECT_THAT(animal(Seated).position, IsAt(512, 262, 0.1f));
    }
    EXPECT_EQ(clothesOf(animal(Right)).color(), kWhite);
  }
}

TEST_F(DressUpGameTest, AnExchangeTakesASecondAndNoTapMeanwhile) {
  app->wait(3.6);
  tapAnimal(Left);
  app->wait(2);
  const std::string first = nameOf(animal(Seated));
  const std::string second = nameOf(animal(Right));
  const std::string third = nameOf(animal(Left));

  tapAnimal(Right);
  for (const double end = app->time() + 0.9; app->time() < end;) tapAnimal(Left);
  EXPECT_THAT(animals(Right), IsEmpty());
  app->wait(0.2);
  EXPECT_EQ(nameOf(animal(Leaving)), first);
  EXPECT_EQ(nameOf(animal(Seated)), second);
  EXPECT_EQ(nameOf(animal(Left)), third);
  EXPECT_THAT(animals(Right), SizeIs(1));
  EXPECT_LT(animal(Leaving).node->zOrder(), see("Dudukan").node->zOrder());
}

TEST_F(DressUpGameTest, EveryAnimalFacesItsWayAndKeepsItsClothesOn) {
  struct Drawn {
    bool facesRight;
    Vec2 clothes;
  };
  const std::map<std::string, Drawn> kDrawn{
      {"badak", {true, {-3, 10}}},    {"gajah", {true, {-11, 14}}},
      {"harimau", {true, {29, -38}}}, {"kelinci", {false, {5, -25}}},
      {"kerbau", {false, {-47, 18}}}, {"kuda", {false, {-16, 37}}},
      {"monyet", {true, {-24, 24}}},  {"rusa", {false, {4, -40}}},
      {"sapi", {false, {-63, 29}}},
  };
  std::set<std::pair<std::string, bool>> seen;
  app->wait(3.6);
  for (int turn = 0; turn < 200 && seen.size() < 2 * kDrawn.size(); ++turn) {
    const Role side = turn % 2 == 0 ? Left : Right;
    const Sight body = animal(side);
    const Drawn& drawn = kDrawn.at(nameOf(body));
    const bool mirrored = drawn.facesRight != (side == Left);
    SCOPED_TRACE(concat(nameOf(body), mirrored ? ", mirrored" : ""));
    EXPECT_EQ(dynamic_cast<Sprite&>(*body.node).isFlippedX(), mirrored);
    EXPECT_EQ(dynamic_cast<Sprite&>(clothesOf(body)).isFlippedX(), mirrored);
    EXPECT_THAT(clothesOf(body).position() - body.box.size().centre(),
                IsAt(mirrored ? -drawn.clothes.x : drawn.clothes.x, drawn.clothes.y));
    seen.emplace(nameOf(body), mirrored);
    tapAnimal(side);
    app->wait(2.4);
  }
  EXPECT_THAT(seen, SizeIs(2 * kDrawn.size()));
}

TEST_F(DressUpGameTest, WildTappingLeavesThreeDifferentAnimalsInTheirPlaces) {
  constexpr Vec2 kTargets[]{{20, 250}, {149, 250}, {512, 330}, {889, 250}, {1010, 250}, {512, 713}};
  std::minstd_rand whim;
  for (int round = 0; round < 12; ++round) {
    for (int tap = 0; tap < 200; ++tap) {
      app->tap(kTargets[whim() % std::size(kTargets)]);
      ASSERT_THAT(animals(Seated), SizeIs(Le(1)));
      ASSERT_THAT(findAll("Utuh"), SizeIs(Le(8))) << "those that left are removed";
    }
    app->wait(3);
    EXPECT_THAT(animals(Left), ElementsAre(Field(&Sight::position, IsAt(149, 164, 0.1f))));
    EXPECT_THAT(animals(Right), ElementsAre(Field(&Sight::position, IsAt(889, 164, 0.1f))));
    EXPECT_THAT(animals(Seated), ElementsAre(Field(&Sight::position, IsAt(512, 262, 0.1f))));
    EXPECT_THAT((std::set{animal(Left).image, animal(Right).image, animal(Seated).image}),
                SizeIs(3));
  }
}

}  // namespace
}  // namespace kobumi::harness
