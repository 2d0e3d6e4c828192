// The side of RuvoRes that provides the asset tree: it knows the resources root, and unpacks the
// first-run archive into the writable folder on a worker thread while the splash polls the
// progress.
#pragma once

#include <atomic>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

namespace kobumi {

// The app asset that carries the first-run archive.
inline constexpr std::string_view kArchiveBlob = "internal/data/ruvo.app";
// The plain saved switch that says that the extracted tree is complete.
inline constexpr std::string_view kAssetLoadedKey = "assetLoaded";
// The saved string that keeps the resources root.
inline constexpr std::string_view kResourcesPathKey = "resourcespath";

// Why an extraction failed.
enum class UnzipFailure {
  None,
  // The disk is full.
  NoSpace,
  // The disk refuses to be written: it is read-only, the folder is not ours, or it fails.
  Unwritable,
  // The archive or a file in the way is bad.
  Damaged,
};

// Whether the disk kept the extraction from finishing, and not what it had to unpack: a later
// start may well succeed, and in the meantime a tree that is there serves.
constexpr bool isTheDisks(UnzipFailure failure) {
  return failure == UnzipFailure::NoSpace || failure == UnzipFailure::Unwritable;
}

class RuvoArchive {
 public:
  // Restores the values at load. No worker may be running.
  static void reset();

  // The resources root, loaded from the saved data while it is not set. A saved root whose folder
  // is gone gives way to the one in the writable folder.
  static std::string getResourcesPath();

  // Sets the resources root and starts the worker, which removes what an earlier one left
  // unfinished in the tree, restores the archive from its disguise and extracts it. Whatever ends
  // it, the app's closing too, the restored archive is not left behind.
  static void unzipResources();

  // Extracts every entry into the folder that holds the archive; "" is no password. Each file is
  // replaced only once its new copy is whole. A failure is logged, and removes the files that this
  // extraction added, and the archive too if it was to be removed, so that a later one finds the
  // space that it needs; the files that it replaced keep their new copies. Once every entry is
  // written, an empty file is left at `mark` unless that is "".
  static bool unzipFile(const std::string& zipPath, bool removeZip, const std::string& password,
                        const std::stop_token& stop = {}, const std::string& mark = "");
  // Asked before each piece of the restored archive or of an entry is written: an errno other than
  // 0 refuses the piece, as the disk would. So a test makes a disk refuse in ways that it cannot
  // bring about, such as a quota or an I/O error, or holds the worker at a moment of its choosing.
  static inline std::function<int(const std::string& path)> refusal;

  // "(12/40)", or "(done)" from the start of the last entry on.
  static std::string getUnzipProgress();
  static bool getUnzIsDone() { return unzDone; }
  static bool hasUnzipFailed() { return unzFailure != UnzipFailure::None; }
  static UnzipFailure unzipFailure() { return unzFailure; }
  // True from the worker's start until it is done or has failed.
  static bool isUnzipping() { return unzRunning; }
  // Whether an extraction into the resources root has ever finished, so that there is a tree to
  // play on, if perhaps a damaged one.
  static bool hasUnpackedTree();

  // Despite the name, the folder: all before the last "/" or "\", or the whole path without one.
  static std::string basename(const std::string& path);

  // The resources root, ending in "/"; empty until the splash sets it.
  static inline std::string respath;
  static inline std::atomic<int> unzTotal = 0;
  // The entry in hand, counted from 1.
  static inline std::atomic<int> unzProcessed = 0;
  static inline std::atomic<bool> unzDone = false;

 private:
  static inline std::atomic<UnzipFailure> unzFailure = UnzipFailure::None;
  static inline std::atomic<bool> unzRunning = false;
};

}  // namespace kobumi
