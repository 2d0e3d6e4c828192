#include "engine/io/Files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string asFolder(const std::string& path) {
  std::error_code error;
  return (fs::absolute(path, error) / "").lexically_normal().string();
}

// Where a write puts the bytes until they are all on disk.
std::string unfinished(const std::string& path) { return path + ".tmp"; }

bool writeAndSync(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wbe");
  if (file == nullptr) return false;
  const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                       std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
  return std::fclose(file) == 0 && written;
}

}  // namespace

Files::Files(const std::string& assetsFolder, const std::string& writableFolder)
    : assets_(asFolder(assetsFolder)), writable_(asFolder(writableFolder)) {}

std::string Files::fullPath(std::string_view path) const {
  return path.starts_with('/') ? std::string(path) : concat(assets_, path);
}

bool Files::exists(std::string_view path) const {
  std::error_code error;
  return fs::is_regular_file(fullPath(path), error);
}

bool Files::isFolder(std::string_view path) const {
  std::error_code error;
  return fs::is_directory(fullPath(path), error);
}

std::uintmax_t Files::size(std::string_view path) const {
  std::error_code error;
  const std::uintmax_t bytes = fs::file_size(fullPath(path), error);
  return error ? 0 : bytes;
}

std::optional<std::string> Files::read(std::string_view path) const {
  if (!exists(path)) return std::nullopt;
  std::string bytes(size(path), '\0');
  std::ifstream file(fullPath(path), std::ios::binary);
  if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool Files::write(std::string_view path, std::string_view bytes) const {
  const std::string aside = unfinished(fullPath(path));
  if (writeAndSync(aside, bytes) && rename(aside, path)) return true;
  const int why = errno;
  remove(aside);
  errno = why;
  return false;
}

void Files::removeUnfinished(std::string_view path) const { remove(unfinished(fullPath(path))); }

bool Files::createFolders(std::string_view path) const {
  std::error_code error;
  fs::create_directories(fullPath(path), error);
  return isFolder(path);
}

bool Files::rename(std::string_view from, std::string_view to) const {
  return std::rename(fullPath(from).c_str(), fullPath(to).c_str()) == 0;
}

bool Files::remove(std::string_view path) const { return ::unlink(fullPath(path).c_str()) == 0; }

}  // namespace engine
