#include "assets/Drawing.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "assets/BuildError.h"
#include "assets/Text.h"

namespace kobumi::assets {
namespace {

constexpr int kDeepestInclude = 16;

bool named(pugi::xml_node node, std::string_view name) { return node.name() == name; }

// The node and all that it holds, in document order.
std::vector<pugi::xml_node> nodesOf(pugi::xml_node node) {
  std::vector nodes{node};
  for (const pugi::xml_node child : node.children()) {
    std::ranges::copy(nodesOf(child), std::back_inserter(nodes));
  }
  return nodes;
}

std::vector<pugi::xml_node> partsOf(pugi::xml_node root) {
  std::vector<pugi::xml_node> parts;
  for (const pugi::xml_node group : root.children("g")) {
    if (!group.attribute("id").empty()) parts.push_back(group);
  }
  return parts;
}

// A part asked for by name shows even if it is hidden at rest. The other parts become definitions,
// since those that stay may still <use> their shapes.
void keepOnly(pugi::xml_node root, const std::vector<std::string>& ids) {
  std::set missing(ids.begin(), ids.end());
  pugi::xml_node unseen = root.append_child("defs");
  for (pugi::xml_node part : partsOf(root)) {
    part.remove_attribute("display");
    if (missing.erase(part.attribute("id").value()) == 0) unseen.append_move(part);
  }
  if (!missing.empty()) throw BuildError("there is no part " + inQuotes(*missing.begin()));
}

std::string valueOfGap(const std::string& gap, const GapValues& values) {
  const size_t bar = gap.find('|');
  if (const auto value = values.find(gap.substr(0, bar)); value != values.end()) {
    return value->second;
  }
  if (bar == std::string::npos) throw BuildError("nothing fills the gap {{" + gap + "}}");
  return gap.substr(bar + 1);
}

// Works from the last gap to the first, so that a default may itself be a gap.
std::string withGapsFilled(std::string text, const GapValues& values) {
  for (size_t open = text.rfind("{{"); open != std::string::npos; open = text.rfind("{{")) {
    const size_t close = text.find("}}", open);
    if (close == std::string::npos) throw BuildError("a gap is not closed in " + inQuotes(text));
    const std::string value = valueOfGap(text.substr(open + 2, close - open - 2), values);
    if (value.find("{{") != std::string::npos)
      throw BuildError("a gap is filled with " + inQuotes(value));
    text.replace(open, close + 2 - open, value);
  }
  return text;
}

void fillGaps(pugi::xml_node root, const GapValues& values) {
  for (pugi::xml_node node : nodesOf(root)) {
    node.set_value(withGapsFilled(node.value(), values).c_str());
    for (pugi::xml_attribute attribute : node.attributes()) {
      attribute.set_value(withGapsFilled(attribute.value(), values).c_str());
    }
  }
}

// Gives an included drawing's ids and style classes a prefix, so that they clash neither with its
// host's nor with those of another copy. References to the host's ids stay as they are.
class PrivateNames {
 public:
  PrivateNames(pugi::xml_node root, std::string prefix) : root_(root), prefix_(std::move(prefix)) {
    for (const pugi::xml_node node : nodesOf(root)) {
      if (!node.attribute("id").empty()) ids_.insert(node.attribute("id").value());
      for (const std::string& name : split(node.attribute("class").value())) classes_.insert(name);
    }
  }

  void apply() const {
    for (pugi::xml_node node : nodesOf(root_)) {
      if (named(node.parent(), "style")) node.set_value(styleSheet(node.value()).c_str());
      for (pugi::xml_attribute attribute : node.attributes()) {
        attribute.set_value(attributeValue(attribute.name(), attribute.value()).c_str());
      }
    }
  }

 private:
  std::string attributeValue(std::string_view name, const std::string& value) const {
    if (name == "id") return prefix_ + value;
    if (name.ends_with("href")) return prefixed(value, "#", ids_);
    if (name == "class") return prefixed(" " + value, " ", classes_);
    return prefixed(value, "url(#", ids_);
  }

  std::string styleSheet(const std::string& text) const {
    return prefixed(prefixed(text, "url(#", ids_), ".", classes_);
  }

  // Puts the prefix before each of these names that follows the lead.
  std::string prefixed(std::string text, std::string_view lead,
                       const std::set<std::string>& names) const {
    for (size_t at = text.find(lead); at != std::string::npos; at = text.find(lead, at)) {
      at += lead.size();
      const size_t end = text.find_first_of(" \t\r\n).,:{>", at);
      if (names.contains(text.substr(at, end - at))) text.insert(at, prefix_);
    }
    return text;
  }

  pugi::xml_node root_;
  std::string prefix_;
  std::set<std::string> ids_;
  std::set<std::string> classes_;
};

// Only a view box needs a viewport of its own; otherwise a plain group carries the root's style.
void embed(pugi::xml_node root, pugi::xml_node holder) {
  pugi::xml_node copy = holder.append_copy(root);
  if (!copy.attribute("viewBox")) {
    copy.set_name("g");
  } else if (!copy.attribute("overflow")) {
    copy.append_attribute("overflow") = "visible";
  }
}

pugi::xml_document expand(const fs::path& assets, const fs::path& source, const GapValues& values,
                          int depth);

void replaceInclude(pugi::xml_node include, const fs::path& assets, const std::string& prefix,
                    int depth) {
  const GapValues values = attributesOf(include);
  if (!values.contains("src")) throw BuildError("an include has no src");
  if (depth == kDeepestInclude) throw BuildError("the includes go round in a circle");

  blaming(values.at("src"), [&] {
    const pugi::xml_document document = expand(assets, values.at("src"), values, depth + 1);
    const pugi::xml_node root = document.document_element();
    if (values.contains("parts")) keepOnly(root, split(values.at("parts")));
    PrivateNames(root, prefix).apply();

    pugi::xml_node holder = include.parent().insert_child_before("g", include);
    if (values.contains("transform")) holder.append_copy(include.attribute("transform"));
    embed(root, holder);
  });
  include.parent().remove_child(include);
}

pugi::xml_document expand(const fs::path& assets, const fs::path& source, const GapValues& values,
                          int depth) {
  pugi::xml_document document = readXml(assets / source);
  const pugi::xml_node root = document.document_element();
  if (!named(root, "svg")) throw BuildError("the root element is not <svg>");
  fillGaps(root, values);

  const auto isInclude = [](pugi::xml_node node) { return named(node, "include"); };
  for (int count = 1; const pugi::xml_node include = root.find_node(isInclude); ++count) {
    replaceInclude(include, assets, "include" + std::to_string(count) + "-", depth);
  }
  return document;
}

std::string textOf(const pugi::xml_document& document) {
  std::ostringstream text;
  document.save(text, "", pugi::format_raw);
  return text.str();
}

}  // namespace

pugi::xml_document readXml(const fs::path& path) {
  const std::string text = readFile(path);
  pugi::xml_document document;
  // Spaces between the spans of a text count.
  const auto result =
      document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!result) {
    const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
    throw BuildError("line " + std::to_string(line) + ": " + result.description());
  }
  return document;
}

GapValues attributesOf(pugi::xml_node element) {
  GapValues values;
  for (const pugi::xml_attribute attribute : element.attributes()) {
    values[attribute.name()] = attribute.value();
  }
  return values;
}

Drawing::Drawing(const fs::path& assets, const fs::path& source, const GapValues& values)
    : document_(expand(assets, source, values, 0)) {}

std::vector<pugi::xml_node> Drawing::parts() const { return partsOf(root()); }

std::string Drawing::svg() const { return textOf(document_); }

std::string Drawing::svgOfPart(const std::string& id) const {
  pugi::xml_document copy;
  const pugi::xml_node root = copy.append_copy(this->root());
  keepOnly(root, {id});
  return textOf(copy);
}

}  // namespace kobumi::assets
