/*
 * Reads the arguments once, from left to right, into an Options that starts with its defaults.
 * Plain switches are looked up in a table, while the folder and the size take the argument after
 * them; a repeated option overwrites the earlier one. The default data folder is worked out after
 * the loop, when it is known to be needed. Mistakes are thrown as std::invalid_argument.
 */
#include "launcher/Options.h"

#include <charconv>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "engine/Log.h"

namespace kobumi::host {
namespace {

using engine::concat;

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

// A new switch needs a bool in Options and a row here; the parsing loop stays as it is.
const std::map<std::string_view, bool Options::*> kSwitches{
    {"--fullscreen", &Options::fullscreen},
    {"--low-end", &Options::lowEnd},
    {"--tablet", &Options::tablet},
    {"--help", &Options::help},
};

// The whole text must be the number: "800px" stops at the p and is refused, as is "+800". A number
// out of range is refused too, but may already be in side.
bool parseSide(std::string_view text, int& side) {
  const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
  return error == std::errc{} && end == text.end() && side >= kSmallestSide && side <= kLargestSide;
}

void parseSize(std::string_view text, Options& options) {
  // The first x divides the text, so "800x600x2" leaves "600x2" for the height, which parseSide
  // refuses.
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos || !parseSide(text.substr(0, cross), options.width) ||
      !parseSide(text.substr(cross + 1), options.height)) {
    throw std::invalid_argument(concat("--size takes WxH, each from ", kSmallestSide, " to ",
                                       kLargestSide, ", not '", text, "'"));
  }
}

std::string defaultDataFolder() {
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value != nullptr ? value : "");
  };
  // A relative path here is passed over, and HOME decides.
  if (const auto data = variable("XDG_DATA_HOME"); data.starts_with('/')) return data + "/kobumi";
  if (const auto home = variable("HOME"); !home.empty()) return home + "/.local/share/kobumi";
  throw std::invalid_argument("HOME is not set, so --data-dir is needed");
}

}  // namespace

Options parseOptions(std::span<char* const> arguments) {
  Options options;
  // The body moves next on, by one argument or by two when the option takes a value.
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string_view option = *next++;
    const auto takeValue = [&] {
      const std::string_view value = next != arguments.end() ? *next++ : "";
      // Thus "--data-dir --tablet" is reported as lacking its value, and makes no folder named
      // "--tablet".
      if (value.empty() || value.starts_with("--")) {
        throw std::invalid_argument(concat(option, " needs a value"));
      }
      return value;
    };
    if (kSwitches.contains(option)) {
      options.*kSwitches.at(option) = true;
    } else if (option == "--data-dir") {
      options.dataFolder = takeValue();
    } else if (option == "--size") {
      parseSize(takeValue(), options);
    } else {
      throw std::invalid_argument(concat("unknown option '", option, "'"));
    }
  }
  // Help must work even where HOME is not set.
  if (options.dataFolder.empty() && !options.help) options.dataFolder = defaultDataFolder();
  return options;
}

}  // namespace kobumi::host
