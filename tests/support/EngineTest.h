// The fixture of tests that need the engine but not the app: an empty scene is running on a
// 1024 x 768 frame, and one temporary folder holds both the assets and what is written.
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "harness/Recorder.h"
#include "support/Printers.h"
#include "support/TempFolder.h"

namespace engine {

class EngineTest : public testing::Test {
 protected:
  EngineTest() { director().runWithScene(scene); }

  static void wait(double seconds) {
    for (auto steps = std::lround(seconds / Director::kStep); steps > 0; --steps) director().step();
  }

  // Adds a new node to the scene.
  template <class Type = Node, class... Arguments>
  Type& add(Arguments&&... arguments) {
    return scene->addChild(std::make_shared<Type>(std::forward<Arguments>(arguments)...));
  }

  static void writePicture(const std::string& name, const Image& image) {
    ASSERT_TRUE(image.savePng(files().fullPath(name)));
  }

  // The lines logged since the last call.
  std::vector<std::string> takeLog() {
    std::vector<std::string> lines;
    for (const auto& event : recorder.takeEvents()) {
      if (event.kind == kobumi::harness::Event::Kind::Log) lines.push_back(event.subject);
    }
    return lines;
  }

  kobumi::test::TempFolder folder;
  kobumi::harness::Recorder recorder;
  Engine engine{
      {.assetsFolder = folder.path(), .writableFolder = folder.path()}, recorder, recorder};
  std::shared_ptr<Scene> scene = std::make_shared<Scene>();
};

}  // namespace engine
