// kobumi-sheet: a contact sheet of skeletons, drawn by the real engine. Each skeleton gets a row:
// its setup pose, under the dots of its puzzle if it has one, then four moments of each animation.
#include <filesystem>
#include <iostream>
#include <span>

#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/sdl/Window.h"
#include "harness/App.h"
#include "runtime/RuvoArchive.h"
#include "runtime/Stage.h"
#include "worlds/Habitat.h"

namespace kobumi::harness {
namespace {

constexpr Size kCell{260, 240};
constexpr int kMoments = 4;
constexpr int kColumns = 7;
constexpr int kRowsEach = 2;
constexpr float kScale = 0.3f;

// Seven cells to a line, counted from the top left.
Vec2 cellOrigin(int cell, Size sheet) {
  const int line = cell / kColumns;
  return {kCell.width * (static_cast<float>(cell % kColumns) + 0.5f),
          sheet.height - kCell.height * (static_cast<float>(line) + 0.88f)};
}

// `inPuzzle` is the skeleton's place in the space of the outline.
void addDots(Node& skeleton, const std::vector<Vec2>& outline, const Placing& inPuzzle) {
  constexpr Rgb kInk{230, 0, 60};
  const auto place = [&](Vec2 point) {
    return (point - inPuzzle.position) * kScale / inPuzzle.scale;
  };
  DrawNode& overlay = skeleton.addChild(std::make_shared<DrawNode>());
  for (Vec2 previous = outline.back(); const Vec2 point : outline) {
    overlay.drawLine({place(previous), place(point), 1, kInk});
    overlay.drawLine({place(point), place(point), 8, kInk});
    previous = point;
  }
}

void addPuzzleOverlay(Node& skeleton, const std::string& name) {
  for (const Habitat* habitat : allHabitats()) {
    for (const Animal& animal : habitat->animals) {
      if (habitat->skeletonOf(animal) != name) continue;
      addDots(skeleton, animal.outline, habitat->puzzleSkeleton);
    }
  }
}

void addMoments(Node& sheet, const std::string& name, int firstCell) {
  int cell = firstCell;
  const auto add = [&]() -> Skeleton& {
    return addSkeleton(sheet, name, kScale, cellOrigin(cell++, sheet.contentSize()));
  };
  Skeleton& setupPose = add();
  addPuzzleOverlay(setupPose, name);
  for (const auto& animation : setupPose.data().animations) {
    for (int moment = 1; moment <= kMoments && cell < firstCell + kColumns * kRowsEach; ++moment) {
      // One step at this speed reaches the moment.
      const float time = animation.duration * static_cast<float>(moment) / (kMoments + 1);
      Skeleton& skeleton = add();
      skeleton.setAnimation(0, animation.name, false);
      skeleton.setTimeScale(time / static_cast<float>(Director::kStep));
    }
  }
}

bool drawSheet(const std::string& file, std::span<char*> names) {
  const Size size{kCell.width * kColumns,
                  kCell.height * kRowsEach * static_cast<float>(names.size())};
  Recorder recorder;
  const Engine engine({.writableFolder = std::filesystem::temp_directory_path(), .frame = size},
                      recorder, recorder);
  RuvoArchive::respath = builtPath("asset-tree/Resources/");

  const auto scene = std::make_shared<Scene>();
  Node& sheet = addWash(*scene, {214, 236, 244});
  for (int row = 0; const char* name : names) addMoments(sheet, name, kColumns * kRowsEach * row++);
  director().runWithScene(scene);
  director().step();
  return Window({WindowOptions::Mode::Offscreen, size}).capture().savePng(file);
}

}  // namespace
}  // namespace kobumi::harness

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: kobumi-sheet OUT.png SKELETON...   (as in darat/gajah/skeleton)\n";
    return 2;
  }
  return kobumi::harness::drawSheet(argv[1], {argv + 2, argv + argc}) ? 0 : 1;
}
