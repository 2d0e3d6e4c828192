/*
 * Mounts a tmpfs over a folder and makes it full, roomy or read-only on demand. A failed mount
 * only leaves mounted_ false, so callers must ask before they go on.
 */
#include "support/SmallDisk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace kobumi::test {
namespace {

namespace fs = std::filesystem;

// Mounts made after this are seen by this process alone.
bool haveOwnMounts() {
  // Done once per process. Without MS_PRIVATE, the mounts could spread to the namespace it came
  // from.
  static const bool own = ::unshare(CLONE_NEWNS) == 0 &&
                          ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return own;
}

}  // namespace

SmallDisk::SmallDisk(const std::string& folder, std::uintmax_t bytes, std::uintmax_t files)
    : folder_(folder) {
  fs::create_directories(folder_);
  std::string options = "size=" + std::to_string(bytes);
  if (files > 0) options += ",nr_inodes=" + std::to_string(files);
  mounted_ = haveOwnMounts() &&
             ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
  // Detaching works even while an app still has files open there, as when the disk goes before
  // TearDown().
  if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

std::uintmax_t SmallDisk::freeBytes() const { return fs::space(folder_).available; }

void SmallDisk::fill(std::uintmax_t leaving) const {
  const std::uintmax_t free = freeBytes();
  if (free <= leaving) return;
  const int file = ::open((folder_ + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  // A second fill continues behind the first instead of reserving the same range again.
  const auto end = static_cast<off_t>(fs::file_size(folder_ + "/filler"));
  ::fallocate(file, 0, end, static_cast<off_t>(free - leaving));
  ::close(file);
}

void SmallDisk::makeRoom() const { fs::remove(folder_ + "/filler"); }

void SmallDisk::setReadOnly(bool readOnly) const {
  const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
  if (::mount(nullptr, folder_.c_str(), nullptr, flags, nullptr) != 0) {
    throw std::system_error(errno, std::generic_category(), "remounting " + folder_);
  }
}

}  // namespace kobumi::test
