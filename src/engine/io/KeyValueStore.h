// Small values that outlive the process, in one XML file of the writable folder. A value is on disk
// when its setter returns. A damaged file is kept aside, and the defaults are used.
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

 private:
  bool load();
  void save() const;

  const Files& files_;
  std::string path_;
  std::map<std::string, std::string, std::less<>> values_;
};

// The running engine's.
KeyValueStore& store();

}  // namespace engine
