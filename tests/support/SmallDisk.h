// A small file system of a test's own, which the test can fill up: a tmpfs, mounted in a mount
// namespace of the test process's own, so that it goes away with the process. Mounting needs the
// right to; without it the disk is not mounted, and the test should skip.
#pragma once

#include <cstdint>
#include <string>

namespace kobumi::test {

class SmallDisk {
 public:
  // Mounts it on `folder`, which is created when missing. With `files`, it holds no more files and
  // folders than that, its own top folder counted.
  SmallDisk(const std::string& folder, std::uintmax_t bytes, std::uintmax_t files = 0);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool isMounted() const { return mounted_; }
  std::uintmax_t freeBytes() const;
  // Takes all of the free space but `leaving` bytes, in a file of its own.
  void fill(std::uintmax_t leaving = 0) const;
  // Removes that file, as a parent would to make room.
  void makeRoom() const;
  // Mounts it again read-only, or writable, keeping what it holds.
  void setReadOnly(bool readOnly) const;

 private:
  std::string folder_;
  bool mounted_ = false;
};

}  // namespace kobumi::test
