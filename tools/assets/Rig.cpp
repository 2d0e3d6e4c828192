/*
 * A rig's drawing and the motion files it names are read into one checked structure, or an
 * exception is thrown. The order matters: all parts are read before their parents are checked,
 * since a part may name one that is drawn later, and the motions come last because they are
 * compared with the parts. Once built, a rig has unique part names, chains of parents that end at
 * the root, and tracks only for the root or its own parts.
 */
#include "assets/Rig.h"

#include <algorithm>
#include <set>

#include "assets/BuildError.h"
#include "assets/Pictures.h"
#include "assets/Text.h"

namespace kobumi::assets {
namespace {

// A missing attribute reads as empty text and so fails the count of two.
Point pointOf(pugi::xml_node element, const std::string& attribute) {
  const auto numbers = split(element.attribute(attribute.c_str()).value(), " ,");
  if (numbers.size() != 2) throw BuildError(attribute + " needs two numbers");
  return {toNumber(numbers[0]), toNumber(numbers[1])};
}

bool isDrawnFacingLeft(pugi::xml_node root) {
  const std::string faces = root.attribute("data-faces").as_string("right");
  if (faces != "right" && faces != "left" && faces != "front") {
    throw BuildError("data-faces is not right, left or front");
  }
  return faces == "left";
}

std::optional<Silhouette> silhouetteOf(pugi::xml_node root) {
  if (!root.attribute("data-silhouette")) return std::nullopt;
  // A missing data-pack reads as -1 and is refused, like a number from kPackCount up.
  const int pack = root.attribute("data-pack").as_int(-1);
  if (pack < 0 || pack >= kPackCount) throw BuildError("data-pack names no pack");
  return Silhouette{root.attribute("data-silhouette").value(),
                    pointOf(root, "data-silhouette-centre"), pack};
}

// What is drawn outside the parts would be drawn again with every one of them.
void checkAllIsInParts(pugi::xml_node root) {
  static const std::set<std::string> kShapes{"circle",   "ellipse", "line", "path", "polygon",
                                             "polyline", "rect",    "text", "use"};
  // Only direct children are looked at. Groups with an id pass, and so do elements that draw
  // nothing by themselves, such as defs.
  for (const pugi::xml_node child : root.children()) {
    const std::string name = child.name();
    if (kShapes.contains(name) || (name == "g" && !child.attribute("id"))) {
      throw BuildError("a <" + name + "> lies outside the parts");
    }
  }
}

void readParts(Rig& rig) {
  checkAllIsInParts(rig.drawing.root());
  for (const pugi::xml_node group : rig.drawing.parts()) {
    const std::string name = group.attribute("id").value();
    // `find` sees the parts added so far, so the second use of a name is caught here.
    if (name == kRootPart || rig.find(name)) throw BuildError(inQuotes(name) + " is used twice");
    rig.parts.push_back({.name = name,
                         .parent = group.attribute("data-parent").as_string(kRootPart),
                         .pivot = blaming(name, [&] { return pointOf(group, "data-pivot"); }),
                         .hidden = group.attribute("display").value() == std::string("none")});
  }
}

void checkCarriedByRoot(const Rig& rig, const Part& part) {
  std::set<std::string> carriers;
  for (std::string name = part.parent; name != kRootPart; name = rig.find(name)->parent) {
    if (!rig.find(name)) throw BuildError("the parent " + inQuotes(name) + " is not a part");
    // A carrier met twice means a loop, which would keep this walk going for ever. With a on b and
    // b on a, the walk from a meets b, a and then b again.
    if (!carriers.insert(name).second) throw BuildError(inQuotes(name) + " carries itself");
  }
}

void fitToParts(const Rig& rig, Animation& animation) {
  // A motion file may hold lines for parts that this rig lacks. They are dropped, and it is an
  // error only when no line is left.
  std::erase_if(animation.tracks, [&](const auto& line) {
    return line.first.part != kRootPart && !rig.find(line.first.part);
  });
  if (animation.tracks.empty()) throw BuildError("no line is about a part of this rig");
  for (const auto& [target, track] : animation.tracks) {
    // `addLine` compared the keys with the length known at that time, but a later file may have
    // shortened the animation since.
    if (track.keys.back().time > animation.length) {
      throw BuildError("a later file ends it before the last key of " + inQuotes(target.part));
    }
    if (target.part == kRootPart && changesPicture(target.channel)) {
      throw BuildError("the root has no picture to show or fade");
    }
  }
}

void readMotions(const fs::path& assets, Rig& rig) {
  for (const std::string& name : split(rig.drawing.root().attribute("data-motions").value())) {
    const std::string file = "cast/motions/" + name + ".motion";
    rig.motionTexts.push_back(readFile(assets / file));
    blaming(file, [&] { addMotions(rig.motionTexts.back(), rig.animations); });
  }
  // This waits for the last file, because later files can still replace lengths and tracks.
  for (auto& entry : rig.animations) {
    blaming("animation " + entry.first, [&] { fitToParts(rig, entry.second); });
  }
}

}  // namespace

Rig::Rig(const fs::path& assets, const fs::path& source) : source(source), drawing(assets, source) {
  const pugi::xml_node root = drawing.root();
  // The source cast/darat/gajah.svg gives darat/gajah/skeleton, which data-skeleton can override.
  const fs::path usualName = source.lexically_relative("cast").replace_extension() / "skeleton";
  skeleton = root.attribute("data-skeleton").as_string(usualName.c_str());
  prefix = root.attribute("data-prefix").value();
  origin = pointOf(root, "data-origin");
  scale = toNumber(root.attribute("data-scale").as_string("1"));
  if (scale <= 0) throw BuildError("data-scale is not above 0");
  facesLeft = isDrawnFacingLeft(root);
  silhouette = silhouetteOf(root);

  readParts(*this);
  for (const Part& part : parts) checkCarriedByRoot(*this, part);
  readMotions(assets, *this);
}

const Part* Rig::find(const std::string& name) const {
  const auto part = std::ranges::find(parts, name, &Part::name);
  // The pointer leads into `parts`, so it holds only while that vector is not changed.
  return part == parts.end() ? nullptr : &*part;
}

}  // namespace kobumi::assets
