/*
 * Checks how includes, placeholders and picture tables turn into pixels. Each test writes drawings
 * one pixel high, and rowOf takes a picture's name through findPicture, Drawing and render, so
 * that a row of colours tells which parts were drawn and which value won.
 */
#include "assets/Drawing.h"

#include "assets/Pictures.h"
#include "assets/Render.h"
#include "tools/AssetSources.h"

namespace kobumi::assets {
namespace {

class DrawingTest : public AssetSources {
 protected:
  // The colours of the picture's top row, which is as wide as it has things to show.
  std::vector<Pixel> rowOf(const std::string& name) {
    const Picture picture = findPicture(assets, name);
    const Image image = render(Drawing(assets, picture.drawing, picture.values).svg());
    return {&image.at(0, 0), &image.at(0, 0) + image.width()};
  }
};

TEST_F(DrawingTest, EachCopyOfANestedIncludeKeepsItsOwnIdsAndClasses) {
  write("templates/dot.svg", svg(2, 1, R"svg(
      <style>.dot{fill:{{colour|red}}}</style>
      <linearGradient id="paint"><stop stop-color="{{colour|red}}"/></linearGradient>
      <defs><rect id="shape" width="1" height="1"/></defs>
      <use href="#shape" fill="url(#paint)"/><use href="#shape" x="1" class="dot"/>)svg"));
  write("templates/pair.svg", svg(4, 1, R"svg(
      <include src="templates/dot.svg"/>
      <include src="templates/dot.svg" colour="{{second}}" transform="translate(2)"/>)svg"));
  // Both copies of the dot define the same ids and class. Were these shared, the second copy would
  // come out in the first one's red. The first gets no colour and falls back to the one after the
  // bar.
  write("loose/a.png.svg", svg(4, 1, "<include src='templates/pair.svg' second='blue'/>"));

  EXPECT_EQ(rowOf("a.png"), std::vector({kRed, kRed, kBlue, kBlue}));
}

TEST_F(DrawingTest, TableRowsOverrideTheTableAndChooseParts) {
  write("cast/cat.svg", svg(3, 1, R"(
      <g id="head"><rect id="shape" width="1" height="1"/></g>
      <g id="tail"><use href="#shape" x="1"/></g>
      <g id="tear" display="none"><use href="#shape" x="2"/></g>)",
                            "fill='{{fur}}'"));
  write("templates/all.svg", svg(3, 1, "<include src='cast/cat.svg' fur='{{fur}}'/>"));
  write("templates/some.svg",
        svg(3, 1, "<include src='cast/cat.svg' fur='{{fur}}' parts='tail tear'/>"));
  // The second row replaces both the template and the fur. Naming the tear among the parts shows
  // it despite its display="none", and the tail must still find the shape defined in the head,
  // which is left out.
  write("packs/3/Scene/cats.xml", R"(<pictures template="templates/all.svg" fur="red">
      <picture name="all.png"/>
      <picture name="some.png" template="templates/some.svg" fur="blue"/></pictures>)");

  EXPECT_EQ(rowOf("all.png"), std::vector({kRed, kRed, kClear}));
  EXPECT_EQ(rowOf("some.png"), std::vector({kClear, kBlue, kBlue}));
}

}  // namespace
}  // namespace kobumi::assets
