// Joining texts, and the log. Any thread may log.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Joins texts and whole numbers: concat("sfx/angka/", 3).
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
  std::string text;
  const auto append = [&text]<class Piece>(const Piece& piece) {
    if constexpr (std::integral<Piece> && !std::same_as<Piece, char>) {
      text += std::to_string(piece);
    } else {
      // It would be added as a character.
      static_assert(!std::floating_point<Piece>, "concat() joins whole numbers only");
      text += piece;
    }
  };
  (append(pieces), ...);
  return text;
}

// One line. Its control characters and any bytes outside well-formed UTF-8, which text from outside
// may carry, are written as escapes.
void logLine(std::string_view line);

template <class... Pieces>
void log(const Pieces&... pieces) {
  logLine(concat(pieces...));
}

// Sends the lines to `sink` in place of standard error; an empty sink undoes that.
void redirectLog(std::function<void(std::string_view)> sink);

// A line that is logged only the first time since the engine started: a file that cannot be read
// is named once, however often it is asked for.
void logLineOnce(std::string_view line);

template <class... Pieces>
void logOnce(const Pieces&... pieces) {
  logLineOnce(concat(pieces...));
}

// As at the engine's start.
void forgetLinesLoggedOnce();

}  // namespace engine
