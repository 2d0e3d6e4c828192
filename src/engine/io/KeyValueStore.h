// Small values that outlive the process, in one XML file of the writable folder. A value is on disk
// when its setter returns, unless the disk is full: then it is kept, and read, as set, and written
// with the next value that is set, or by flush(). A damaged file is kept aside, and the defaults
// are used.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Files;

class KeyValueStore {
 public:
  static constexpr std::string_view kFileName = "values.xml";

  explicit KeyValueStore(const Files& files);

  std::string getString(std::string_view key, std::string_view fallback) const;
  bool getBool(std::string_view key, bool fallback) const;
  int getInt(std::string_view key, int fallback) const;
  float getFloat(std::string_view key, float fallback) const;

  void setString(std::string_view key, std::string_view value);
  void setBool(std::string_view key, bool value);

  // Writes what could not be written yet, if anything.
  void flush();

 private:
  bool load();
  void save();

  const Files& files_;
  std::string path_;
  std::map<std::string, std::string, std::less<>> values_;
  bool unsaved_ = false;
};

// The running engine's.
KeyValueStore& store();

}  // namespace engine
