// Reads a zip archive entry by entry, also one that is protected by the traditional zip cipher.
// Every failure throws std::runtime_error with a reason that is fit for the log.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class ZipReader {
 public:
  using Sink = std::function<void(std::string_view chunk)>;

  // Opens the file at a platform path, on its first entry.
  explicit ZipReader(const std::string& path);
  // Reads an archive that is held in memory, and so needs no file.
  static ZipReader inMemory(std::string bytes);
  ~ZipReader();
  ZipReader(ZipReader&&) noexcept;

  std::size_t entryCount() const { return entryCount_; }
  void nextEntry();

  // Fails for a name of 512 bytes or more.
  std::string entryName() const;

  // Hands the entry to `sink` in chunks of at most 8192 bytes. Only a normal return says that they
  // were sound, since the checksum comes last. The password is used if the entry is protected.
  void readEntry(std::string_view password, const Sink& sink);
  std::string readWholeEntry();

 private:
  struct Memory;

  explicit ZipReader(std::unique_ptr<Memory> memory);
  void countEntries();

  // Before the archive, which reads from it to the last.
  std::unique_ptr<Memory> memory_;
  std::unique_ptr<void, int (*)(void*)> zip_;
  std::size_t entryCount_ = 0;
};

}  // namespace engine
