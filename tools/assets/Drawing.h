// An SVG source with its {{gaps}} filled and its <include> elements replaced by what they name:
// one self-contained document, ready to be rendered. assets/README.md describes the format.
#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "assets/Files.h"

namespace kobumi::assets {

using GapValues = std::map<std::string, std::string>;

// Throws with the line and the reason if the file is not well-formed.
pugi::xml_document readXml(const fs::path& path);

GapValues attributesOf(pugi::xml_node element);

class Drawing {
 public:
  // The source, like every include in it, is a path below the assets folder.
  Drawing(const fs::path& assets, const fs::path& source, const GapValues& values = {});

  pugi::xml_node root() const { return document_.document_element(); }

  // The named groups directly under the root, from back to front.
  std::vector<pugi::xml_node> parts() const;

  std::string svg() const;

  // The document with only this part drawn, even if it is a hidden one.
  std::string svgOfPart(const std::string& id) const;

 private:
  pugi::xml_document document_;
};

}  // namespace kobumi::assets
