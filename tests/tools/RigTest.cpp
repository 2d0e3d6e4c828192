/*
 * Builds one small cat and compares its skeleton, atlas and silhouette with values worked out by
 * hand. The constructor writes a drawing and two motion files, which the tests share, and expectAt
 * looks up single places in the finished JSON. The silhouette test runs only that picture's job,
 * without a build.
 */
#include <rapidjson/document.h>
#include <rapidjson/pointer.h>

#include "assets/PictureJobs.h"
#include "tools/AssetSources.h"

namespace kobumi::assets {
namespace {

class RigTest : public AssetSources {
 protected:
  RigTest() {
    write("cast/darat/cat.svg",
          svg(200, 200, R"(
      <g id="lid" data-parent="body" data-pivot="70 70" display="none">
        <rect x="0" y="0" width="10" height="10"/></g>
      <g id="body" data-pivot="80 100"><rect x="60" y="60" width="60" height="40" opacity="0.5"/></g>)",
              R"(data-origin="100 120" data-scale="0.5" data-faces="left" data-prefix="Cat"
                 data-silhouette="Cat.png" data-silhouette-centre="100 80" data-pack="2"
                 data-motions="shared own")"));
    write("cast/motions/shared.motion", R"(
      animation Idle 3
        body rotate 0:0 1:99
        lid  show   2:1 2.5:0  # a blink
        wing rotate 0:0 3:10
      animation Klik1 2
        root rotate 0:0 2:360)");
    write("cast/motions/own.motion", R"(
      animation Idle 3
        body rotate 0:0 1:10 linear
        body move   0:0,0 3:4,6
        body opacity 0:1 1:0.2)");
  }

  // Compares what lies at a JSON pointer in the built skeleton.
  void expectAt(const char* pointer, const char* expected) {
    const std::string text = readFile(tree / "spine/darat/cat/skeleton.json");
    rapidjson::Document skeleton, wanted;
    // Get returns null for a place that does not exist, hence the check before the comparison.
    // Objects compare equal whatever the order of their members.
    const rapidjson::Value* found = rapidjson::Pointer(pointer).Get(skeleton.Parse(text.c_str()));
    EXPECT_TRUE(found && *found == wanted.Parse(expected)) << pointer << " in " << text;
  }
};

TEST_F(RigTest, SetupPoseCoversTheDrawingAtItsScale) {
  build();
  // At a scale of 0.5 one unit of the drawing counts as 2, and y points up from the origin. The
  // body's pivot gives (80 - 100) * 2 = -40 and (120 - 100) * 2 = 40. The lid is measured from the
  // body's pivot.
  expectAt("/bones", R"([{"name":"root"}, {"name":"body","parent":"root","x":-40,"y":40},
                         {"name":"lid","parent":"body","x":-20,"y":60}])");
  expectAt("/slots", R"([{"name":"lid","bone":"lid"},
                         {"name":"body","bone":"body","attachment":"body"}])");
  // The rectangle's centre, (90, 80), lies 10 right of the pivot and 20 above it, hence 20 and 40.
  // One pixel of margin on each side makes the width (60 + 2) * 2 = 124.
  expectAt("/skins/default/body/body", R"({"x":20,"y":40,"width":124,"height":84})");
  expectAt("/skins/default/lid/lid", R"({"x":-130,"y":130,"width":24,"height":24})");
  EXPECT_THAT(readFile(tree / "spine/darat/cat/skeleton.atlas"),
              testing::ContainsRegex("skeleton.png\n.*\nbody\n[^s]*se\n[^s]*size: 62, 42\n"));
}

TEST_F(RigTest, MotionsAreMergedMirroredAndFilledToTheirLength) {
  build();
  // The later file's rotation replaces the shared one, so 99 is gone, and the last angle is
  // repeated at 3, where the animation ends.
  expectAt("/animations/CatIdle/bones/body/rotate",
           R"([{"time":0,"angle":0}, {"time":1,"angle":10}, {"time":3,"angle":10}])");
  expectAt("/animations/CatIdle/bones/body/translate",
           R"([{"time":0,"x":0,"y":0,"curve":[0.3333,0,0.6667,1]}, {"time":3,"x":-8,"y":12}])");
  // An opacity of 0.2 is 51 of 255, or 33 in hexadecimal.
  expectAt("/animations/CatIdle/slots/body/color/1/color", R"("ffffff33")");
  expectAt("/animations/CatIdle/slots/lid/attachment/1", R"({"time":2,"name":"lid"})");

  // A tap in the middle of a blink opens the eye, and a full turn does not take the short way.
  expectAt("/animations/CatKlik1/slots/lid/attachment",
           R"([{"time":0,"name":null}, {"time":2,"name":null}])");
  // The turn is cut into four steps along its easing. A quarter of the way in, 3/16 - 2/64 =
  // 0.15625 of 360 is 56.25, and no step reaches 180.
  expectAt("/animations/CatKlik1/bones/root/rotate/1/angle", "56.25");
  expectAt("/animations/CatKlik1/bones/root/rotate/4", R"({"time":2,"angle":360})");
}

TEST_F(RigTest, SilhouetteIsSolidAndFillsTheSmallestBoxAroundItsCentre) {
  const JobRunner runner(cache);
  const Rig rig(assets, "cast/darat/cat.svg");
  const fs::path folder = runner.run({silhouetteJob(assets, rig, rig.silhouette->centre)})[0];
  const Image hd = Image::load(folder / "hd.png");
  const Image sd = Image::load(folder / "sd.png");

  const Box ink = hd.inkBox();
  EXPECT_LE(ink.left, 1);
  EXPECT_LE(ink.top, 1);
  EXPECT_EQ(hd.width() - ink.right(), ink.left + 20);  // The body reaches 40 left, 20 right.
  EXPECT_EQ(hd.height() - ink.bottom(), ink.top);
  // The body is drawn at half opacity, but its silhouette has to be opaque.
  EXPECT_EQ(hd.at(hd.width() / 2, hd.height() / 2).alpha, 255);
  EXPECT_EQ(sd.width() * 2, hd.width());
  EXPECT_EQ(sd.height() * 2, hd.height());
}

}  // namespace
}  // namespace kobumi::assets
