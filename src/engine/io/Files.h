// The app's files. A relative path names a packaged app asset, an absolute path any other file.
// Nothing here throws or logs, and any thread may use it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
 public:
  Files(const std::string& assetsFolder, const std::string& writableFolder);

  // Absolute, and ending in "/".
  const std::string& writablePath() const { return writable_; }
  std::string fullPath(std::string_view path) const;

  bool exists(std::string_view path) const;
  bool isFolder(std::string_view path) const;
  // 0 for a missing file.
  std::uintmax_t size(std::string_view path) const;
  std::optional<std::string> read(std::string_view path) const;

  // Replaces the file as a whole: whenever the process dies, it is the old file or the new one, and
  // perhaps an unfinished one beside it. When it fails, errno says why.
  bool write(std::string_view path, std::string_view bytes) const;
  // Removes what a write to the path left unfinished.
  void removeUnfinished(std::string_view path) const;
  // ... and what writes left unfinished anywhere below the folder.
  void removeUnfinishedBelow(std::string_view folder) const;
  bool createFolders(std::string_view path) const;
  bool rename(std::string_view from, std::string_view to) const;
  bool remove(std::string_view path) const;

 private:
  std::string assets_;
  std::string writable_;
};

// Writes a file piece by piece beside the one that it replaces, which stays whole until finish()
// puts the new one in its place, as Files::write() does. One that is not finished is removed. When
// a step fails, errno says why.
class FileWriter {
 public:
  // At a platform path.
  explicit FileWriter(const std::string& path);
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  bool isOpen() const { return file_ != nullptr; }
  bool append(std::string_view bytes);
  // With `sync` the bytes are on disk before they replace the old ones, so that even a power cut
  // leaves one file or the other.
  bool finish(bool sync);

 private:
  // Keeps errno.
  void discard();

  std::string path_;
  std::string aside_;
  std::FILE* file_;
};

// The running engine's.
const Files& files();

}  // namespace engine
