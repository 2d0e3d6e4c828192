#include "engine/Log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {

std::mutex logMutex;
std::function<void(std::string_view)> logSink;
std::set<std::string, std::less<>> loggedOnce;

// Lines carry text from outside: addresses, server answers, catalogue fields, names in archives.
// A control character in it would start a line of its own or steer the terminal, so every one is
// written as an escape, and so is the backslash, so that an escape in the text reads as what it is.
std::string printable(std::string_view line) {
  constexpr unsigned char kUtf8Lead = 0xc2;
  std::string text;
  text.reserve(line.size());
  for (std::size_t at = 0; at < line.size(); ++at) {
    const auto c = static_cast<unsigned char>(line[at]);
    const auto next = at + 1 < line.size() ? static_cast<unsigned char>(line[at + 1]) : 0;
    std::array<char, 8> escape{};
    if (c == '\\') {
      text += "\\\\";
    } else if (c < 0x20 || c == 0x7f) {
      std::snprintf(escape.data(), escape.size(), "\\x%02x", c);
      text += escape.data();
    } else if (c == kUtf8Lead && next >= 0x80 && next <= 0x9f) {
      // The second set of control characters, U+0080 to U+009F.
      std::snprintf(escape.data(), escape.size(), "\\u%04x", next);
      text += escape.data();
      ++at;
    } else {
      text += static_cast<char>(c);
    }
  }
  return text;
}

}  // namespace

void logLine(std::string_view line) {
  const std::string text = printable(line);
  const std::scoped_lock lock(logMutex);
  if (logSink) {
    logSink(text);
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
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
