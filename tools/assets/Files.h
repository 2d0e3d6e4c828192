// Whole-file reading and writing for the asset builder. Every failure throws.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kobumi::assets {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path);

// Creates the folders on the way, and replaces the file in one step. A file that already holds
// these bytes is left alone, so its time tells when its content last changed.
void writeFile(const fs::path& path, std::string_view bytes);

// The files at any depth of a folder, sorted and relative to it; none if the folder is missing.
std::vector<fs::path> filesBelow(const fs::path& folder);

// A new, uniquely named folder that is removed with all it holds.
class ScratchFolder {
 public:
  explicit ScratchFolder(const fs::path& parent = fs::temp_directory_path());
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace kobumi::assets
