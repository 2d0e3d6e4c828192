#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {

std::mutex logMutex;
std::function<void(std::string_view)> logSink;
std::set<std::string, std::less<>> loggedOnce;

}  // namespace

void logLine(std::string_view line) {
  const std::scoped_lock lock(logMutex);
  if (logSink) {
    logSink(line);
  } else {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
}

void logLineOnce(std::string_view line) {
  {
    const std::scoped_lock lock(logMutex);
    if (!loggedOnce.emplace(line).second) return;
  }
  logLine(line);
}

void forgetLinesLoggedOnce() {
  const std::scoped_lock lock(logMutex);
  loggedOnce.clear();
}

void redirectLog(std::function<void(std::string_view)> sink) {
  const std::scoped_lock lock(logMutex);
  logSink = std::move(sink);
}

}  // namespace engine
