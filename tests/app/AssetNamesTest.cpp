// Every name that the code can ask for is in the built tree, also on paths that no test plays. The
// names are read from the sources, so a new one is checked without anybody listing it here.
#include <fnmatch.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <utility>

#include "app/RouteTable.h"
#include "harness/Promotion.h"
#include "runtime/CustomVar.h"
#include "runtime/GlobalVar.h"
#include "support/AppTest.h"
#include "worlds/Habitat.h"

namespace kobumi::harness {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

std::string contentOf(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

// What the pattern's first group takes, at each match.
Texts matchesOf(const std::regex& pattern, const std::string& text) {
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

// The files and packed frames of one resolution, "hd" or "sd".
class Inventory {
 public:
  explicit Inventory(std::string_view resolution) {
    const std::regex frame(R"(<key>([^<]+\.(png|jpg))</key>)");
    const std::regex implied("^[hs]d_res/|[hs]d_|voices_id/");
    const std::string_view foreign = resolution == "hd" ? "sd_" : "hd_";
    for (const std::string& root : {builtTree(), builtPath("app-assets/")}) {
      for (const auto& file : fs::recursive_directory_iterator(root)) {
        const std::string path = file.path().lexically_relative(root);
        if (file.is_directory() || path.find(foreign) != std::string::npos) continue;
        add(std::regex_replace(path, implied, ""));
        if (!path.ends_with(".plist")) continue;
        for (const std::string& name : matchesOf(frame, contentOf(file))) add(name);
      }
    }
  }

  // A name may lack its outer folders and its extension, and a "*" in it stands for anything.
  bool has(const std::string& name) const {
    return std::ranges::any_of(names, [&name](const std::string& known) {
      return ::fnmatch(name.c_str(), known.c_str(), 0) == 0;
    });
  }

  std::set<std::string> names;

 private:
  void add(const std::string& name) {
    names.insert({name, fs::path(name).replace_extension()});
    if (const auto slash = name.find('/'); slash != std::string::npos) add(name.substr(slash + 1));
  }
};

const std::regex kLiteral(R"re("([^"\n]*)")re");
// Round brackets, with up to one more level of them inside.
const std::string kBracketed = R"(\((?:[^()]|\([^()]*\))*\))";
const std::regex kConcat(R"(concat\(((?:[^()]|)" + kBracketed + R"()*)\))");

// What the arguments of a concat() can give: each number of a randomInt(), and "*" for the unknown.
Texts outcomesOf(const std::string& arguments) {
  static const std::regex kArgument(R"(\s*("[^"]*"|(?:[^,()]|)" + kBracketed + ")+)");
  static const std::regex kRange(R"(randomInt\((\d+), (\d+)\))");
  Texts outcomes{""};
  for (const std::string& argument : matchesOf(kArgument, arguments)) {
    Texts pieces;
    if (std::smatch match; std::regex_match(argument, match, kRange)) {
      for (int n = std::stoi(match[1]); n <= std::stoi(match[2]); ++n) pieces.push_back(concat(n));
    } else {
      pieces.push_back(std::regex_match(argument, match, kLiteral) ? match.str(1) : "*");
    }
    for (const std::string& start : std::exchange(outcomes, {})) {
      for (const std::string& piece : pieces) outcomes.push_back(start + piece);
    }
  }
  return outcomes;
}

// The texts of the table whose braces open first in `code`, by their place in a row.
std::map<int, Texts> columnsOf(std::string_view code) {
  std::map<int, Texts> columns;
  int depth = 0;
  int column = 0;
  for (std::size_t at = 0; at < code.size() && code[at] != ';'; ++at) {
    depth += (code[at] == '{') - (code[at] == '}');
    if (depth <= 1) column = 0;
    if (code[at] != '"') continue;
    const std::size_t start = at + 1;
    at = code.find('"', start);
    columns[column++].emplace_back(code.substr(start, at - start));
  }
  return columns;
}

// One file of the app's code.
struct Source {
  explicit Source(const fs::path& path) {
    const std::string code =
        std::regex_replace(contentOf(path), std::regex(R"((^|\s)(//|#include).*)"), "");
    texts = matchesOf(kLiteral, std::regex_replace(code, kConcat, ""));
    for (const std::string& arguments : matchesOf(kConcat, code)) {
      std::ranges::copy(outcomesOf(arguments), std::back_inserter(texts));
    }
    for (std::size_t at = 0; (at = code.find("constexpr", at)) != std::string::npos; ++at) {
      for (const auto& [place, words] : columnsOf(code.substr(at))) columns.push_back(words);
    }
  }

  // Those that look like the name of an asset, and what the tables make of the others: where one
  // word of a column completes a text to a name, all the column's words are meant to.
  Texts names(const Inventory& inventory) const {
    static const std::regex kName(R"((.*/)?sfx/.+|.+\.(png|jpg|ttf)|.+/skeleton)");
    Texts found;
    for (const std::string& text : texts) {
      if (std::regex_match(text, kName)) found.push_back(text);
      if (std::ranges::count(text, '*') != 1) continue;
      for (Texts column : columns) {
        for (std::string& word : column) word = std::string(text).replace(text.find('*'), 1, word);
        if (std::ranges::none_of(column, [&](auto& name) { return inventory.has(name); })) continue;
        std::ranges::copy(column, std::back_inserter(found));
      }
    }
    return found;
  }

  Texts texts;
  std::vector<Texts> columns;
};

TEST(AssetNames, BothResolutionsHaveTheSame) {
  EXPECT_THAT(Inventory("sd").names, testing::ContainerEq(Inventory("hd").names));
}

TEST(AssetNames, ThoseInTheSourcesExist) {
  const std::set<std::string> kNoAssets{
      "sfx/gameplay",   // takes a number
      "sfx/voices_id",  // folders
      "sfx/voices_en",
      "sfx/melodi/*",              // optional, and no melody is ever set
      "*internal/unit_*_ads.png",  // downloaded
  };
  const Inventory inventory("hd");
  std::set<std::string> checked;
  for (const auto& file : fs::recursive_directory_iterator(KOBUMI_APP_SOURCES)) {
    if (file.is_directory()) continue;
    for (const std::string& name : Source(file).names(inventory)) {
      EXPECT_TRUE(kNoAssets.contains(name) || inventory.has(name)) << name << " in " << file;
      checked.insert(name);
    }
  }
  // One of each way of writing a name, in case the reading above stops finding it.
  EXPECT_THAT(checked, testing::IsSupersetOf({"Title.png", "sfx/title_sub4", "sfx/result/wow",
                                              "SapiUtuh", "laut/lumba/skeleton"}));
}

TEST(AssetNames, ThoseOfEveryAnimalExist) {
  const Inventory inventory("hd");
  for (const Habitat* habitat : allHabitats()) {
    for (const Animal& animal : habitat->animals) {
      Texts names{habitat->skeletonOf(animal), concat("sfx/hewan_", animal.name)};
      if (habitat->hasCalls) names.push_back(concat("sfx/hewan/", animal.name));
      for (std::size_t dot = 1; dot <= animal.outline.size(); ++dot) {
        names.insert(names.end(), {concat("Angka", dot, ".png"), concat("sfx/angka/", dot)});
      }
      for (const std::string& name : names) EXPECT_TRUE(inventory.has(name)) << name;
    }
  }
}

using EveryScreen = AppTest;

// This finds the names that are put together in several steps, and those of hidden things.
TEST_F(EveryScreen, HasItsPicturesAndVoicesInBothLanguages) {
  expectsMissingAssets = true;
  cachePromotionImages(options.dataDir);
  for (const int language : {GlobalVar::Indonesian, GlobalVar::English}) {
    for (const RouteEntry& entry : routeTable()) {
      launch();
      app->skipSplash();
      GlobalVar::language = language;
      for (int game = CustomVar::EggGame; game <= CustomVar::MelodyGame; ++game) {
        CustomVar::idGame = game;
        app->open(entry.className);
      }
      app->wait(12);
      // Brings the main menu's dialog, and an interstitial.
      app->back();
      for (const Event& event : app->recorder().takeEvents()) {
        EXPECT_FALSE(reportsMissingAsset(event)) << event.subject;
      }
    }
  }
}

}  // namespace
}  // namespace kobumi::harness
