/*
 * Checks that the data folder can be written, then compares a stamp of the packaged archive with
 * the one saved there. When they differ, it clears the flag that the assets are loaded and saves
 * the new stamp last.
 */
#include "launcher/DataFolder.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "runtime/RuvoArchive.h"

namespace kobumi::host {
namespace {

// Changes whenever the archive is built again.
std::string archiveStamp(const engine::Files& files) {
  // With an error code, a missing archive does not throw: its time is then the clock's minimum,
  // and the stamp is still well formed.
  std::error_code missing;
  const auto built = std::filesystem::last_write_time(files.fullPath(kArchiveBlob), missing);
  return engine::concat(files.size(kArchiveBlob), " ", built.time_since_epoch().count(), "\n");
}

}  // namespace

void prepareDataFolder(const engine::Files& files) {
  const std::string& folder = files.writablePath();
  const std::string unwritable = "cannot write to the data folder " + folder;
  // Making a file in a folder takes the right to search it as well as to write.
  if (!files.createFolders(folder) || ::access(folder.c_str(), W_OK | X_OK) != 0) {
    throw std::runtime_error(unwritable);
  }

  const std::string stampPath = folder + "archive.stamp";
  const std::string stamp = archiveStamp(files);
  if (files.read(stampPath) == stamp) return;
  // In this order, a kill in between only repeats the work.
  engine::KeyValueStore store(files);
  if (store.getBool(kAssetLoadedKey, false)) store.setBool(kAssetLoadedKey, false);
  if (!files.write(stampPath, stamp)) throw std::runtime_error(unwritable);
}

}  // namespace kobumi::host
