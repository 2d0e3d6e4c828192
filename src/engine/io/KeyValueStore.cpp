/*
 * Holds the values as text in a sorted map, and copies that map to an XML file. The constructor
 * loads the file, the getters read the map alone, and each setter changes the map and has save()
 * rewrite the file as a whole. `unsaved_` records that the file lags behind, for flush() to try
 * again.
 */
#include "engine/io/KeyValueStore.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <pugixml.hpp>
#include <sstream>
#include <utility>

#include "engine/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

template <class Number>
Number parse(const std::string& text, Number fallback) {
  // On text that is no number, or one out of range, from_chars() leaves `fallback` untouched.
  // Trailing text is ignored: "12px" gives 12 as an int.
  std::from_chars(text.data(), text.data() + text.size(), fallback);
  return fallback;
}

}  // namespace

KeyValueStore::KeyValueStore(const Files& files)
    : files_(files), path_(concat(files.writablePath(), kFileName)) {
  // A kill may have cut a write short.
  files_.removeUnfinished(path_);
  if (!files_.exists(path_) || load()) return;
  const std::string aside = path_ + ".damaged";
  // Moved away, or the next save() would overwrite it.
  files_.rename(path_, aside);
  log("The saved values in ", path_, " are damaged; they are kept as ", aside);
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::string(fallback) : found->second;
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) const {
  const std::string text = getString(key, "");
  // Anything but the two words counts as unset: a stored "1" gives the fallback.
  return text == "true" || (fallback && text != "false");
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
  return parse(getString(key, ""), fallback);
}

float KeyValueStore::getFloat(std::string_view key, float fallback) const {
  return parse(getString(key, ""), fallback);
}

void KeyValueStore::setString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), value);
  save();
}

void KeyValueStore::setBool(std::string_view key, bool value) {
  setString(key, value ? "true" : "false");
}

void KeyValueStore::flush() {
  if (unsaved_) save();
}

bool KeyValueStore::load() {
  pugi::xml_document document;
  // Well-formed XML without this root counts as damaged too. Either way `values_` is still empty.
  if (!document.load_file(path_.c_str()) || !document.child("values")) return false;
  for (const pugi::xml_node entry : document.child("values").children("entry")) {
    values_[entry.attribute("key").value()] = entry.attribute("value").value();
  }
  return true;
}

void KeyValueStore::save() {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("values");
  for (const auto& [key, value] : values_) {
    pugi::xml_node entry = root.append_child("entry");
    entry.append_attribute("key") = key.c_str();
    entry.append_attribute("value") = value.c_str();
  }
  std::ostringstream text;
  document.save(text);
  // `unsaved_` takes the new result while `wasUnsaved` gets the old one: of two failures in a row,
  // only the first is logged.
  const bool wasUnsaved = std::exchange(unsaved_, !files_.write(path_, text.view()));
  // Once until a save succeeds: a disk that refuses writes refuses each of them.
  if (unsaved_ && !wasUnsaved) log("Cannot save the values to ", path_, ": ", std::strerror(errno));
}

}  // namespace engine
