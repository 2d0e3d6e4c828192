// A folder of a test's own, removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace kobumi::test {

class TempFolder {
 public:
  TempFolder() : path_(std::filesystem::temp_directory_path() / "kobumi-XXXXXX") {
    if (::mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot create " + path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Without a closing "/".
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace kobumi::test
