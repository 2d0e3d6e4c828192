/*
 * Maps paths to the file system and reports failures as false, 0 or an empty result. Files works
 * on what fullPath() returns, which puts a relative path below the assets folder. Files::write()
 * goes through FileWriter: its constructor opens a temporary file beside the target, append()
 * fills it, and finish() renames it over the target. If it is not finished, the destructor removes
 * it.
 */
#include "engine/io/Files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string asFolder(const std::string& path) {
  std::error_code error;
  // The empty last part adds a final slash, so that fullPath() can append a path directly: below
  // /app, `data` becomes /app/data/.
  return (fs::absolute(path, error) / "").lexically_normal().string();
}

// Where a write puts the bytes until they are all on disk.
std::string unfinished(const std::string& path) { return path + ".tmp"; }

}  // namespace

FileWriter::FileWriter(const std::string& path)
    : path_(path), aside_(unfinished(path)), file_(std::fopen(aside_.c_str(), "wbe")) {}

FileWriter::~FileWriter() {
  if (file_ != nullptr) discard();
}

bool FileWriter::append(std::string_view bytes) {
  // fwrite() returns 0 for 0 bytes, which would look like a failure.
  return file_ != nullptr &&
         (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file_) == 1);
}

bool FileWriter::finish(bool sync) {
  if (file_ == nullptr) return false;
  // fflush() comes first, as fsync() reaches only what has left the buffer of `file_`.
  const bool written = std::fflush(file_) == 0 && (!sync || ::fsync(::fileno(file_)) == 0);
  // Closed even after a failed write; the null keeps discard() and the destructor from closing it
  // again.
  const bool closed = std::fclose(std::exchange(file_, nullptr)) == 0;
  if (written && closed && std::rename(aside_.c_str(), path_.c_str()) == 0) return true;
  discard();
  return false;
}

void FileWriter::discard() {
  const int why = errno;
  if (file_ != nullptr) std::fclose(std::exchange(file_, nullptr));
  ::unlink(aside_.c_str());
  errno = why;
}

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
  // On an error file_size() returns the largest number, not 0.
  return error ? 0 : bytes;
}

std::optional<std::string> Files::read(std::string_view path) const {
  if (!exists(path)) return std::nullopt;
  std::string bytes(size(path), '\0');
  std::ifstream file(fullPath(path), std::ios::binary);
  // A file that has shrunk since size() was asked fails here instead of yielding padding.
  if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool Files::write(std::string_view path, std::string_view bytes) const {
  FileWriter file(fullPath(path));
  return file.append(bytes) && file.finish(true);
}

void Files::removeUnfinished(std::string_view path) const { remove(unfinished(fullPath(path))); }

void Files::removeUnfinishedBelow(std::string_view folder) const {
  std::vector<fs::path> found;
  std::error_code error;
  for (auto file = fs::recursive_directory_iterator(fullPath(folder), error);
       !error && file != fs::recursive_directory_iterator(); file.increment(error)) {
    const fs::path& path = file->path();
    // `a.xml.tmp` has the stem `a.xml`, to which unfinished() adds the ending back.
    if (file->is_regular_file(error) && unfinished(path.stem()) == path.filename()) {
      found.push_back(path);
    }
  }
  // Removed after the walk, so that the folders do not change under the iterator.
  for (const fs::path& path : found) fs::remove(path, error);
}

bool Files::createFolders(std::string_view path) const {
  std::error_code error;
  fs::create_directories(fullPath(path), error);
  // create_directories() returns false for a folder that exists already, so its result does not
  // tell.
  return isFolder(path);
}

bool Files::rename(std::string_view from, std::string_view to) const {
  return std::rename(fullPath(from).c_str(), fullPath(to).c_str()) == 0;
}

bool Files::remove(std::string_view path) const { return ::unlink(fullPath(path).c_str()) == 0; }

}  // namespace engine
