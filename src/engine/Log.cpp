#include "engine/Log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {

std::mutex logMutex;
std::function<void(std::string_view)> logSink;
std::set<std::string, std::less<>> loggedOnce;

// The leading bytes of well-formed UTF-8 of two to four bytes, by ranges. Each range narrows that
// of the second byte, so that every character has one form and none is a surrogate or lies beyond
// U+10FFFF; every later byte lies in 0x80 to 0xbf.
struct Lead {
  unsigned first;
  unsigned last;
  std::size_t length;
  unsigned secondLow;
  unsigned secondHigh;
};
constexpr std::array<Lead, 8> kLeads{{
    {0xc2, 0xdf, 2, 0x80, 0xbf},
    {0xe0, 0xe0, 3, 0xa0, 0xbf},
    {0xe1, 0xec, 3, 0x80, 0xbf},
    {0xed, 0xed, 3, 0x80, 0x9f},
    {0xee, 0xef, 3, 0x80, 0xbf},
    {0xf0, 0xf0, 4, 0x90, 0xbf},
    {0xf1, 0xf3, 4, 0x80, 0xbf},
    {0xf4, 0xf4, 4, 0x80, 0x8f},
}};

// The length of the well-formed sequence that starts the text, or 0 where none does. Overlong
// forms are not well formed: a lax terminal could read a control in one.
std::size_t sequenceLength(std::string_view text) {
  const auto byteAt = [&](std::size_t at) -> unsigned {
    return at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
  };
  if (byteAt(0) < 0x80) return 1;
  const auto* lead = std::ranges::find_if(kLeads, [&](const Lead& range) {
    return byteAt(0) >= range.first && byteAt(0) <= range.last;
  });
  if (lead == kLeads.end() || byteAt(1) < lead->secondLow || byteAt(1) > lead->secondHigh) return 0;
  for (std::size_t at = 2; at < lead->length; ++at) {
    if (byteAt(at) < 0x80 || byteAt(at) > 0xbf) return 0;
  }
  return lead->length;
}

// Lines carry text from outside: addresses, server answers, catalogue fields, names in archives.
// A control character in it would start a line of its own or steer the terminal, so every one is
// written as an escape, and so is the backslash, so that an escape in the text reads as what it is.
// A byte outside well-formed UTF-8 is written as an escape too: a terminal that reads bytes of
// 0x80 to 0x9f one by one takes them for the second set of controls.
std::string printable(std::string_view line) {
  constexpr unsigned char kUtf8Lead = 0xc2;
  std::string text;
  text.reserve(line.size());
  for (std::size_t at = 0; at < line.size();) {
    const auto c = static_cast<unsigned char>(line[at]);
    const auto next = at + 1 < line.size() ? static_cast<unsigned char>(line[at + 1]) : 0;
    const std::size_t length = sequenceLength(line.substr(at));
    std::array<char, 8> escape{};
    if (c == '\\') {
      text += "\\\\";
    } else if (length == 0 || c < 0x20 || c == 0x7f) {
      std::snprintf(escape.data(), escape.size(), "\\x%02x", c);
      text += escape.data();
    } else if (c == kUtf8Lead && next >= 0x80 && next <= 0x9f) {
      // The second set of control characters, U+0080 to U+009F.
      std::snprintf(escape.data(), escape.size(), "\\u%04x", next);
      text += escape.data();
    } else {
      text += line.substr(at, length);
    }
    at += std::max<std::size_t>(length, 1);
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
