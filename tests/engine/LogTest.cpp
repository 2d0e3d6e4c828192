#include "engine/Log.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using testing::ElementsAre;

// Controls of both sets are written as escapes, and so is every byte that no well-formed sequence
// holds, even where it follows a leading byte; other text, however many bytes it takes, is kept.
TEST(Log, ControlsAndBytesOutsideWellFormedTextAreWrittenAsEscapes) {
  const std::pair<std::string, std::string> kLines[] = {
      {"del\x7f", R"(del\x7f)"},
      {"one\r\ntwo", R"(one\x0d\x0atwo)"},
      {R"(back\slash)", R"(back\\slash)"},
      {"\xc2\x80 and \xc2\x9f", R"(\u0080 and \u009f)"},
      {"\xc2\xa0 \xe2\x80\x94 \xf0\x9f\x90\x98", "\xc2\xa0 \xe2\x80\x94 \xf0\x9f\x90\x98"},
      {"red\x9b!", R"(red\x9b!)"},
      {"\xe2\x9b!", R"(\xe2\x9b!)"},
      {"\xe0\x82\x9b", R"(\xe0\x82\x9b)"},
      {"cut \xc2", R"(cut \xc2)"},
  };
  std::vector<std::string> written;
  redirectLog([&written](std::string_view line) { written.emplace_back(line); });
  for (const auto& [line, escaped] : kLines) {
    logLine(line);
    EXPECT_THAT(written, ElementsAre(escaped));
    written.clear();
  }
  redirectLog({});
}

}  // namespace
}  // namespace engine
