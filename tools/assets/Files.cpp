#include "assets/Files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "assets/BuildError.h"

namespace kobumi::assets {

std::string readFile(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  std::string bytes(error ? 0 : size, '\0');
  if (error || !std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw BuildError("cannot read " + path.string());
  }
  return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes) {
  if (fs::is_regular_file(path) && readFile(path) == bytes) return;
  fs::create_directories(fs::absolute(path).parent_path());
  const fs::path partial = path.string() + ".partial";
  std::ofstream file(partial, std::ios::binary);
  file << bytes;
  file.close();
  if (!file) throw BuildError("cannot write " + path.string());
  fs::rename(partial, path);
}

std::vector<fs::path> filesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
  }
  std::ranges::sort(files);
  return files;
}

ScratchFolder::ScratchFolder(const fs::path& parent) {
  fs::create_directories(parent);
  std::string name = fs::absolute(parent) / "kobumi-scratch-XXXXXX";
  if (!mkdtemp(name.data())) throw BuildError("cannot make a folder in " + parent.string());
  path_ = name;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace kobumi::assets
