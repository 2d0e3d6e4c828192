/*
 * Jobs are shared out over one thread per core, and each either reuses the cache folder named by
 * the hash of its inputs or fills a scratch folder and renames it to that name. Failures are
 * gathered per job and thrown together once the threads have ended. Reusing a folder renews its
 * time, and the clean-up goes by that time.
 */
#include "assets/Jobs.h"

#include <glib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <thread>

#include "assets/BuildError.h"

namespace kobumi::assets {
namespace {

constexpr std::chrono::days kKeptFor{3};

// Each worker takes the next free index until none is left. The threads join when `workers` goes
// out of scope, which is before `next` does. An exception that leaves `work` would end the
// program, so `run` catches inside it.
void inParallel(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (size_t index = next++; index < count; index = next++) work(index);
    });
  }
}

}  // namespace

std::string fingerprint(const std::vector<std::string>& texts) {
  const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> hash(
      g_checksum_new(G_CHECKSUM_SHA256), g_checksum_free);
  for (const std::string& text : texts) {
    // The length in front keeps the borders apart: {"ab", "c"} is hashed as 2:ab1:c, but {"a",
    // "bc"} as 1:a2:bc.
    for (const std::string& piece : {std::to_string(text.size()) + ':', text}) {
      g_checksum_update(hash.get(), reinterpret_cast<const guchar*>(piece.data()),
                        std::ssize(piece));
    }
  }
  return g_checksum_get_string(hash.get());
}

std::vector<fs::path> JobRunner::run(const std::vector<Job>& jobs) const {
  std::vector<fs::path> folders(jobs.size());
  std::vector<std::string> failures(jobs.size());
  inParallel(jobs.size(), [&](size_t index) {
    try {
      folders[index] = runOne(jobs[index]);
    } catch (const std::exception& error) {
      failures[index] = jobs[index].source + ": " + error.what();
    }
  });

  std::string report;
  // The set sorts the messages and drops repeats. Jobs that succeeded leave an empty text, which
  // adds nothing.
  for (const std::string& failure : std::set(failures.begin(), failures.end())) {
    report += (report.empty() ? "" : "\n") + failure;
  }
  if (!report.empty()) throw BuildError(report);
  return folders;
}

void JobRunner::forgetUnused() const {
  const auto oldest = fs::file_time_type::clock::now() - kKeptFor;
  for (const auto& entry : fs::directory_iterator(cache_)) {
    // Another builder may be removing the same one, and a folder of the user's is not ours.
    std::error_code gone;
    const bool isResult = entry.path().filename().string().size() == fingerprint({}).size();
    if (isResult && entry.last_write_time(gone) < oldest) fs::remove_all(entry, gone);
  }
}

fs::path JobRunner::runOne(const Job& job) const {
  const fs::path folder = folderOf(job);
  if (fs::exists(folder)) {
    fs::last_write_time(folder, fs::file_time_type::clock::now());
    return folder;
  }

  const ScratchFolder scratch(cache_);
  // If this throws, nothing has been renamed yet, so no half-filled folder can pass for a result.
  job.make(scratch.path());
  std::error_code error;
  fs::rename(scratch.path(), folder, error);
  // Another builder may have finished the same job first, and its result is as good as ours.
  if (!fs::exists(folder)) throw BuildError("cannot keep the result: " + error.message());
  return folder;
}

}  // namespace kobumi::assets
