// One HTML document, laid out by litehtml: text, pictures, boxes and links, but no scripts. It
// fetches nothing itself. It works with the files that it is given and names those that it lacks.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/Geometry.h"
#include "engine/web/PagePicture.h"

namespace engine {

// Paths of the font files that stand in for every family that a page asks for.
struct WebFonts {
  std::string regular;
  std::string bold;
};

struct PageSource {
  std::string url;
  std::string html;
  // The bytes of its style sheets and pictures, by address; empty for one that could not be had.
  std::map<std::string, std::string> files;
};

class WebPage {
 public:
  // Null, and logged, when the document is too large or too deeply nested to be laid out safely.
  static std::unique_ptr<WebPage> layOut(const PageSource& source, Size viewport,
                                         const WebFonts& fonts);
  virtual ~WebPage() = default;

  virtual const std::set<std::string>& missingFiles() const = 0;
  // At least the viewport's.
  virtual Size size() const = 0;
  virtual const PagePicture& picture() const = 0;
  // The whole address of the link at a point, counted from the page's top left.
  virtual std::optional<std::string> linkAt(Vec2 point) const = 0;
};

}  // namespace engine
