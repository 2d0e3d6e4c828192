/*
 * A source folder is scanned for SVG files, which are pictures as they stand, and for XML tables,
 * whose rows each fill a template with values. Both become the same `Picture`, so callers need not
 * tell them apart. Nothing is remembered between calls: a search by name reads folder after folder
 * until one has a match.
 */
#include "assets/Pictures.h"

#include "assets/BuildError.h"
#include "assets/Text.h"

namespace kobumi::assets {
namespace {

void addRows(const fs::path& assets, const fs::path& table, std::vector<Picture>& pictures) {
  const pugi::xml_document document = readXml(assets / table);
  const pugi::xml_node root = document.child("pictures");
  if (!root) throw BuildError("the root element is not <pictures>");
  for (const pugi::xml_node row : root.children("picture")) {
    GapValues values = attributesOf(row);
    // `merge` adds only the keys that the row lacks, so the root's attributes are defaults for its
    // rows.
    values.merge(attributesOf(root));
    if (!values.contains("name")) throw BuildError("a picture has no name");
    const std::string& name = values.at("name");
    if (!values.contains("template")) throw BuildError(name + " has no template");
    const std::string& drawing = values.at("template");
    pictures.push_back(
        {.name = name,
         .source = table.string().append(": ").append(name).append(": ").append(drawing),
         .drawing = drawing,
         .values = values});
  }
}

}  // namespace

fs::path packFolder(int pack) { return "packs/" + std::to_string(pack); }

std::vector<fs::path> pictureFolders() {
  std::vector<fs::path> folders{kSplashFolder, kLooseFolder};
  for (int pack = 0; pack < kPackCount; ++pack) folders.push_back(packFolder(pack));
  return folders;
}

std::vector<Picture> picturesIn(const fs::path& assets, const fs::path& folder) {
  std::vector<Picture> pictures;
  for (fs::path file : filesBelow(assets / folder)) {
    const fs::path source = folder / file;
    if (file.extension() == ".svg") {
      // `replace_extension` changes `file` itself, so `source` has to be built before it. In
      // packs/0, a/b.svg gets the name a/b and the source packs/0/a/b.svg.
      pictures.push_back({.name = file.replace_extension(), .source = source, .drawing = source});
    } else if (file.extension() == ".xml") {
      blaming(source, [&] { addRows(assets, source, pictures); });
    }
  }
  return pictures;
}

Picture findPicture(const fs::path& assets, const std::string& nameOrPath) {
  // An existing SVG file wins over a picture's name. The path is tried from the working folder
  // first, then from the assets folder.
  for (const fs::path& file : {fs::absolute(nameOrPath), assets / nameOrPath}) {
    if (file.extension() == ".svg" && fs::exists(file)) {
      return {.name = nameOrPath, .source = nameOrPath, .drawing = file};
    }
  }
  for (const fs::path& folder : pictureFolders()) {
    for (const Picture& picture : picturesIn(assets, folder)) {
      if (picture.name == nameOrPath) return picture;
    }
  }
  throw BuildError("there is no picture " + inQuotes(nameOrPath));
}

}  // namespace kobumi::assets
