/*
 * Keeps the running app of a test and answers questions about it from the events that its recorder
 * has gathered. A launch ends the app before it and builds a new one from the options. The queries
 * leave the events in place, so they cover all since the last forgetEvents() or launch, and they
 * need a running app. Missing assets are reported only when events are dropped, which is why
 * quit() drops them before the app goes.
 */
#include "support/AppTest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/Log.h"

namespace kobumi::harness {
namespace {

using engine::concat;
using Kind = Event::Kind;

std::vector<std::string> soundNames(std::vector<std::string> files) {
  for (std::string& file : files) {
    for (const std::string_view extra : {"/voices_id", ".ogg"}) {
      // "sfx/voices_id/angka/1.ogg" loses both parts and becomes "sfx/angka/1".
      if (const auto at = file.find(extra); at != std::string::npos) file.erase(at, extra.size());
    }
  }
  return files;
}

std::string textOf(const engine::JavaValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  return concat(std::get<int>(value));
}

// Nothing for a folder or a missing file.
std::optional<std::string> contentOf(const std::filesystem::path& path) {
  if (!std::filesystem::is_regular_file(path)) return std::nullopt;
  std::ostringstream content;
  // An empty file sets the fail bit of the stream, but still gives an empty string and so differs
  // from a missing one.
  content << std::ifstream(path, std::ios::binary).rdbuf();
  return content.str();
}

}  // namespace

std::vector<std::string> filesUnlikeTheBuiltTree(const std::string& tree) {
  std::vector<std::string> unlike;
  for (const auto& built : std::filesystem::recursive_directory_iterator(builtTree())) {
    const std::string name = built.path().lexically_relative(builtTree());
    // The name is appended as it is, so `tree` must end with a slash. Folders have no content on
    // either side and count as alike; files that only `tree` has are not noticed.
    if (contentOf(tree + name) != contentOf(built.path())) unlike.push_back(name);
  }
  return unlike;
}

AppTest::AppTest() { options.dataDir = folder.path() + "/data"; }

void AppTest::launch() {
  quit();
  app.emplace(options);
}

void AppTest::launchInto(std::string_view screenName) {
  launch();
  app->skipSplash();
  // Drops the events of the splash, though a missing asset among them still fails the test.
  forgetEvents();
  if (!app->open(screenName)) throw std::runtime_error(concat("There is no screen ", screenName));
}

void AppTest::quit() {
  if (app) forgetEvents();
  app.reset();
}

void AppTest::tapOn(std::string_view what) { app->tap(see(what).box.centre()); }

void AppTest::forgetEvents() {
  for (const Event& event : app->recorder().takeEvents()) {
    if (!expectsMissingAssets && reportsMissingAsset(event)) ADD_FAILURE() << event.subject;
  }
}

std::vector<Event> AppTest::events(Kind kind) {
  std::vector<Event> found = app->recorder().events();
  std::erase_if(found, [kind](const Event& event) { return event.kind != kind; });
  return found;
}

std::vector<std::string> AppTest::subjects(Kind kind) {
  std::vector<std::string> found;
  for (const Event& event : events(kind)) found.push_back(event.subject);
  return found;
}

std::vector<std::string> AppTest::effects() { return soundNames(subjects(Kind::Effect)); }

std::vector<std::string> AppTest::music() { return soundNames(subjects(Kind::Music)); }

std::vector<std::string> AppTest::javaCalls() {
  std::vector<std::string> calls;
  for (const Event& event : events(Kind::Java)) {
    // These are the device queries, told by their names alone.
    if (event.detail.starts_with("get") || event.detail == "isTablet") continue;
    std::string arguments;
    for (const engine::JavaValue& argument : event.arguments) {
      // The first argument brings the opening bracket, so a call without arguments gets no
      // brackets at all: "showMail".
      arguments += concat(arguments.empty() ? "(" : ", ", textOf(argument));
    }
    // Without a slash, rfind() gives npos, and adding 1 wraps to 0, which keeps the whole name.
    calls.push_back(concat(event.subject.substr(event.subject.rfind('/') + 1), ".", event.detail,
                           arguments, arguments.empty() ? "" : ")"));
  }
  return calls;
}

}  // namespace kobumi::harness
