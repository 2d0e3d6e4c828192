/*
 * Splits text into pieces and reads numbers strictly, whatever the locale.
 */
#include "assets/Text.h"

#include <charconv>
#include <cmath>

#include "assets/BuildError.h"

namespace kobumi::assets {

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  for (size_t start = text.find_first_not_of(separators); start != std::string::npos;) {
    const size_t end = text.find_first_of(separators, start);
    pieces.emplace_back(text.substr(start, end - start));
    // After the last piece `end` is npos: substr has taken the rest, and this search finds
    // nothing, which ends the loop.
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

double toNumber(std::string_view text) {
  const char* last = text.data() + text.size();
  double number = 0;
  const char* first = text.data() + (text.starts_with('+') ? 1 : 0);
  const auto [end, error] = std::from_chars(first, last, number);
  // Trailing text, as in "3x", leaves `end` short of `last`. from_chars accepts "inf" and "nan",
  // so isfinite turns them away.
  if (error != std::errc{} || end != last || !std::isfinite(number)) {
    throw BuildError(inQuotes(text) + " is not a number");
  }
  return number;
}

std::string inQuotes(std::string_view text) { return '"' + std::string(text) + '"'; }

}  // namespace kobumi::assets
