#include "runtime/RuvoArchive.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "BuildSettings.h"
#include "engine/Log.h"
#include "engine/Threads.h"
#include "engine/io/Files.h"
#include "engine/io/ZipReader.h"
#include "runtime/RuvoUserData.h"

namespace kobumi {
namespace {

using engine::concat;
using engine::files;

constexpr std::string_view kPasswordAsset = "internal/data/log_xs.bdc";
constexpr std::string_view kSeparators = "/\\";
constexpr std::size_t kLongestUnsetRoot = 4;
constexpr std::size_t kLastMarkerPosition = 19'999;
// In the resources root, once an extraction has finished there.
constexpr std::string_view kUnpackedMark = ".unpacked";

// A failure that says whether the user can mend it by freeing space.
class Failure : public std::runtime_error {
 public:
  Failure(UnzipFailure kind, const std::string& reason) : std::runtime_error(reason), kind(kind) {}
  UnzipFailure kind;
};

UnzipFailure kindOf(const std::runtime_error& error) {
  const auto* failure = dynamic_cast<const Failure*>(&error);
  return failure != nullptr ? failure->kind : UnzipFailure::Damaged;
}

template <class... Pieces>
[[noreturn]] void fail(const Pieces&... reason) {
  throw Failure(UnzipFailure::Damaged, concat(reason...));
}

// `why` is the errno of the write.
template <class... Pieces>
[[noreturn]] void failWriting(int why, const Pieces&... reason) {
  switch (why) {
    case ENOSPC:
    case EDQUOT:
      throw Failure(UnzipFailure::NoSpace, concat(reason..., ": the disk is full"));
    case EROFS:
    case EACCES:
    case EPERM:
    case EIO:
      throw Failure(UnzipFailure::Unwritable,
                    concat(reason..., ": the folder cannot be written (", std::strerror(why), ")"));
    default:
      fail(reason...);
  }
}

bool isSet(const std::string& root) { return root.size() > kLongestUnsetRoot; }

std::string savedRoot() { return RuvoUserData::LoadStringData(kResourcesPathKey, ""); }

// The saved root while it is usable; otherwise the one in the writable folder, which is saved.
std::string usableRoot(const std::string& saved) {
  if (isSet(saved) && files().isFolder(saved)) return saved;
  std::string root = files().writablePath() + "Resources/";
  RuvoUserData::SaveStringData(kResourcesPathKey, root);
  return root;
}

std::string readAsset(std::string_view path) {
  std::optional<std::string> bytes = files().read(path);
  if (!bytes) fail(path, " is missing");
  return std::move(*bytes);
}

bool staysInsideFolder(std::string name) {
  std::ranges::replace(name, '\\', '/');
  return !name.empty() && !name.starts_with('/') && name.find('\0') == std::string::npos &&
         concat("/", name, "/").find("/../") == std::string::npos;
}

void heed(const std::stop_token& stop) {
  if (stop.stop_requested()) fail("the app is closing");
}

void createFolders(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) failWriting(error.value(), "its folder cannot be created");
}

// A file written piece by piece beside the one that it replaces, which stays whole until the last
// piece is. Between pieces the app may close; a piece that cannot be written fails, said as `what`.
class Output {
 public:
  Output(const std::string& path, std::string what, const std::stop_token& stop)
      : path_(path), what_(std::move(what)), stop_(stop), file_(path) {
    if (!file_.isOpen()) failWriting(errno, what_);
  }

  void write(std::string_view piece) {
    heed(stop_);
    if (const int why = refused(piece)) failWriting(why, what_);
  }

  void finish(bool sync) {
    if (!file_.finish(sync)) failWriting(errno, what_);
  }

 private:
  // The errno of a piece that could not be written, or 0.
  int refused(std::string_view piece) {
    if (RuvoArchive::refusal) {
      if (const int why = RuvoArchive::refusal(path_)) return why;
    }
    return file_.append(piece) ? 0 : errno;
  }

  const std::string& path_;
  std::string what_;
  const std::stop_token& stop_;
  engine::FileWriter file_;
};

// The blob is the zip archive with a marker put in; without one, its first six bytes are filler.
void restoreArchive(const std::string& zipPath, const std::stop_token& stop) {
  constexpr std::string_view kMarker = settings::kArchiveMarker;
  constexpr std::size_t kPiece = 1 << 20;
  std::string blob = readAsset(kArchiveBlob);
  if (blob.size() <= kMarker.size()) fail(kArchiveBlob, " is too short");
  const std::size_t found =
      std::string_view(blob).substr(0, kLastMarkerPosition + kMarker.size()).find(kMarker);
  blob.erase(found == std::string_view::npos ? 0 : found, kMarker.size());
  // One that a kill left would take the space twice over until it is replaced.
  files().remove(zipPath);
  Output archive(zipPath, concat("cannot write ", zipPath), stop);
  for (std::size_t at = 0; at < blob.size(); at += kPiece) {
    archive.write(std::string_view(blob).substr(at, kPiece));
  }
  archive.finish(true);
}

// Writes the entry beside the file that it replaces, so that a disk that is full halfway leaves the
// old file whole. Notes in `created` each file where there was none.
void extractEntry(engine::ZipReader& archive, const std::string& path, const std::string& password,
                  const std::stop_token& stop, std::vector<std::string>& created) {
  createFolders(RuvoArchive::basename(path));
  if (path.ends_with('/')) return;

  Output file(path, "it cannot be written", stop);
  archive.readEntry(password, [&](std::string_view chunk) { file.write(chunk); });
  const bool replaces = files().exists(path);
  // Not synced, which would make the extraction many times slower: a file that a power cut spoils
  // is met as any other damage is, and extracted again.
  file.finish(false);
  if (!replaces) created.push_back(path);
}

void extractAll(const std::string& zipPath, const std::string& password,
                const std::stop_token& stop, std::vector<std::string>& created) {
  const std::size_t lastSeparator = zipPath.find_last_of(kSeparators);
  if (lastSeparator == std::string::npos) fail("its path names no folder");
  const std::string folder = files().fullPath(zipPath.substr(0, lastSeparator + 1));

  engine::ZipReader archive(files().fullPath(zipPath));
  RuvoArchive::unzTotal = static_cast<int>(archive.entryCount());
  for (std::size_t number = 1; number <= archive.entryCount(); ++number) {
    heed(stop);
    if (number > 1) archive.nextEntry();
    RuvoArchive::unzProcessed = static_cast<int>(number);
    const std::string name = archive.entryName();
    try {
      if (!staysInsideFolder(name)) fail("its name leads out of the folder");
      extractEntry(archive, folder + name, password, stop, created);
    } catch (const std::runtime_error& error) {
      throw Failure(kindOf(error), concat("entry ", name.c_str(), ": ", error.what()));
    }
  }
}

}  // namespace

void RuvoArchive::reset() {
  respath.clear();
  unzTotal = unzProcessed = 0;
  unzDone = unzRunning = false;
  unzFailure = UnzipFailure::None;
  refusal = nullptr;
}

std::string RuvoArchive::getResourcesPath() {
  if (!isSet(respath)) {
    const std::string saved = savedRoot();
    respath = isSet(saved) ? usableRoot(saved) : saved;
  }
  return respath;
}

bool RuvoArchive::hasUnpackedTree() {
  return isSet(respath) && files().exists(concat(respath, kUnpackedMark));
}

void RuvoArchive::unzipResources() {
  unzTotal = unzProcessed = 0;
  unzDone = false;
  unzFailure = UnzipFailure::None;
  respath = usableRoot(savedRoot());
  unzRunning = true;
  // Restoring the archive copies tens of megabytes, which the splash's animation must not wait for.
  engine::startWorker([tree = respath](const std::stop_token& stop) {
    const std::string zipPath = files().writablePath() + "dat.zip";
    // A killed extraction leaves the file that it was writing unfinished. Such files would take
    // the room that this one needs, and no repair that stops before them would reach them.
    files().removeUnfinishedBelow(tree);
    try {
      const std::string password =
          concat(settings::kArchivePasswordPiece, readAsset(kPasswordAsset));
      restoreArchive(zipPath, stop);
      heed(stop);
      unzipFile(zipPath, true, password, stop, concat(tree, kUnpackedMark));
    } catch (const std::runtime_error& error) {
      engine::log("Cannot extract the assets: ", error.what());
      // It is restored afresh at every try, and is tens of megabytes.
      files().remove(zipPath);
      unzFailure = kindOf(error);
    }
    unzRunning = false;
  });
}

bool RuvoArchive::unzipFile(const std::string& zipPath, bool removeZip, const std::string& password,
                            const std::stop_token& stop, const std::string& mark) {
  unzDone = false;
  unzFailure = UnzipFailure::None;
  std::vector<std::string> created;
  try {
    extractAll(zipPath, password, stop, created);
  } catch (const std::runtime_error& error) {
    engine::log("Cannot extract ", zipPath, ": ", error.what());
    for (const std::string& path : created) files().remove(path);
    if (removeZip) files().remove(zipPath);
    unzFailure = kindOf(error);
    return false;
  }
  if (removeZip) files().remove(zipPath);
  // A start whose repair finds no room plays on the tree only where it finds this.
  if (!mark.empty()) files().write(mark, "");
  unzDone = true;
  return true;
}

std::string RuvoArchive::getUnzipProgress() {
  // Read first, because the worker sets it last: the text never shows more entries than the total.
  const int processed = unzProcessed;
  const int total = unzTotal;
  return total > 0 && processed == total ? "(done)" : concat("(", processed, "/", total, ")");
}

std::string RuvoArchive::basename(const std::string& path) {
  return path.substr(0, path.find_last_of(kSeparators));
}

}  // namespace kobumi
