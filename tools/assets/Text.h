// Reading the small text formats of the asset sources.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kobumi::assets {

// The pieces between any of the separators, without empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

// The finite number that the whole text spells; anything else throws.
double toNumber(std::string_view text);

// The text in double quotes, for messages.
std::string inQuotes(std::string_view text);

}  // namespace kobumi::assets
