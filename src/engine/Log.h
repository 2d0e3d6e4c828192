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
      text += piece;
    }
  };
  (append(pieces), ...);
  return text;
}

void logLine(std::string_view line);

template <class... Pieces>
void log(const Pieces&... pieces) {
  logLine(concat(pieces...));
}

// Sends the lines to `sink` in place of standard error; an empty sink undoes that.
void redirectLog(std::function<void(std::string_view)> sink);

}  // namespace engine
