// A fixture for what reads and writes files: an engine on empty folders of the test's own, and
// archives made by the real `zip`.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/io/Files.h"
#include "harness/Recorder.h"
#include "runtime/RuvoArchive.h"
#include "runtime/RuvoUserData.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace kobumi::test {

class StorageTest : public testing::Test {
 protected:
  // Names and contents, in the archive's order. A name that ends in "/" is a folder.
  using Entries = std::vector<std::pair<std::string, std::string>>;

  StorageTest() { restart(); }

  // As a new process would start, up to the setting of the key.
  void restart(const std::string& dataFolder = "data") {
    engine_.reset();
    RuvoArchive::reset();
    RuvoUserData::reset();
    engine_.emplace(engine::EngineOptions{pathOf("assets"), pathOf(dataFolder)}, recorder_,
                    recorder_);
    engine::files().createFolders(data());
    RuvoUserData::init();
  }

  std::string pathOf(const std::string& name) const { return folder_.path() + "/" + name; }
  static std::string data(const std::string& name = "") {
    return engine::files().writablePath() + name;
  }
  std::vector<std::string> takeLog() { return recorder_.takeLog(); }

  // A relative path is a packaged asset.
  static void put(const std::string& path, const std::string& bytes) {
    engine::files().createFolders(RuvoArchive::basename(path));
    if (!path.ends_with('/')) engine::files().write(path, bytes);
  }

  static std::string zip(const Entries& entries, const Command& options = {}) {
    const TempFolder source;
    Command command{"zip", "made.zip"};
    command.insert(command.end(), options.begin(), options.end());
    for (const auto& [name, content] : entries) {
      put(source.path() + "/" + name, content);
      command.push_back(name);
    }
    outputOf(command, source.path());
    return *engine::files().read(source.path() + "/made.zip");
  }

 private:
  TempFolder folder_;
  harness::Recorder recorder_;
  std::optional<engine::Engine> engine_;
};

}  // namespace kobumi::test
