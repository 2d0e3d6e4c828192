/*
 * Reads a text atlas into regions found by name, each with its page's texture and its place there.
 * The text is first split into entries, where empty lines tell pages from regions. The entries are
 * then taken in order, as a region belongs to the page loaded last before it. One malformed
 * region, or a page that does not load, gives up the whole atlas.
 */
#include "engine/skeleton/Atlas.h"

#include <sstream>
#include <vector>

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// A name on a line of its own and the "key: value" lines below it. A page follows an empty line,
// and its regions follow the page.
struct Entry {
  std::string name;
  bool isPage = false;
  std::map<std::string, std::string> values;

  std::optional<Vec2> pair(const std::string& key) const {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    Vec2 pair;
    char comma = 0;
    std::istringstream text(found->second);
    return text >> pair.x >> comma >> pair.y ? std::optional(pair) : std::nullopt;
  }
};

std::string trimmed(const std::string& text) {
  constexpr std::string_view kBlank = " \t\r";
  const std::size_t first = text.find_first_not_of(kBlank);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

std::vector<Entry> entriesOf(const std::string& text) {
  std::vector<Entry> entries;
  std::istringstream lines(text);
  // Starts true so that the first name is a page without an empty line before it, and so that a
  // value line has an entry to go to.
  bool afterGap = true;
  for (std::string line; std::getline(lines, line);) {
    line = trimmed(line);
    if (const std::size_t colon = line.find(':'); colon != std::string::npos && !afterGap) {
      entries.back().values[trimmed(line.substr(0, colon))] = trimmed(line.substr(colon + 1));
    } else if (!line.empty()) {
      entries.push_back({line, afterGap, {}});
    }
    afterGap = line.empty();
  }
  return entries;
}

std::optional<AtlasRegion> regionOf(const Entry& entry, const std::shared_ptr<Texture>& page) {
  const std::optional<Vec2> corner = entry.pair("xy");
  const std::optional<Vec2> size = entry.pair("size");
  if (!corner || !size) return std::nullopt;
  const Vec2 whole = entry.pair("orig").value_or(*size);
  if (whole.x <= 0 || whole.y <= 0) return std::nullopt;

  const Vec2 offset = entry.pair("offset").value_or(Vec2{});
  const bool rotated = entry.values.contains("rotate") && entry.values.at("rotate") == "true";
  // A rotated region lies on its side, so a size of 20, 30 covers 30 x 20 texels of the page. The
  // kept part is in fractions of the whole picture: that size at offset 4, 8 in an orig of 40, 40
  // gives 0.1, 0.2, 0.5, 0.75.
  return AtlasRegion{
      .page = page,
      .texels = Rect::at(*corner, rotated ? Size{size->y, size->x} : Size{size->x, size->y}),
      .rotated = rotated,
      .kept = {offset.x / whole.x, offset.y / whole.y, size->x / whole.x, size->y / whole.y}};
}

}  // namespace

std::optional<Atlas> readAtlas(const std::string& path) {
  const auto unreadable = [&path] {
    logOnce("Cannot read the atlas ", path);
    return std::nullopt;
  };
  const std::vector<Entry> entries = entriesOf(files().read(path).value_or(""));
  if (entries.size() < 2) return unreadable();

  // Without a slash, rfind gives npos, which wraps to 0 when 1 is added, so the folder is empty.
  const std::string folder = path.substr(0, path.rfind('/') + 1);
  Atlas atlas;
  std::shared_ptr<Texture> page;
  for (const Entry& entry : entries) {
    if (entry.isPage) {
      page = textures().loadLazily(folder + entry.name);
      if (!page) return std::nullopt;
    } else if (const std::optional<AtlasRegion> region = regionOf(entry, page)) {
      atlas[entry.name] = *region;
    } else {
      return unreadable();
    }
  }
  return atlas;
}

}  // namespace engine
