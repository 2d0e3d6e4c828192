// The asset build's unit of work, and the runner that makes the build parallel and incremental.
//
// A job writes its files into a folder of its own. That folder is kept in a cache under the hash of
// the job's inputs, so a job runs only when it has never run with these inputs before.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "assets/Files.h"

namespace kobumi::assets {

struct Job {
  // Who is blamed when the job fails: as a rule a path below assets/.
  std::string source;
  // All that the result depends on: the names and content of what is read, the names of what is
  // written, and a version such as "pack 1" that is raised when the code makes something different.
  std::vector<std::string> inputs;
  // Fills the empty folder, on any thread. Files below "Resources/" join the asset tree, and files
  // below "splash/" or "internal/" ship beside it. Any others are only for later jobs to read.
  std::function<void(const fs::path& folder)> make;
};

// 64 hexadecimal digits that stand for these texts in this order.
std::string fingerprint(const std::vector<std::string>& texts);

class JobRunner {
 public:
  // Several builders may share the cache folder at the same time.
  explicit JobRunner(const fs::path& cache) : cache_(fs::absolute(cache)) {}

  // Where the job's files are once it has run.
  fs::path folderOf(const Job& job) const { return cache_ / fingerprint(job.inputs); }

  // Runs those that are not in the cache, on all cores, and gives each job's folder. If any fail,
  // the others still finish, and one error lists every failure.
  std::vector<fs::path> run(const std::vector<Job>& jobs) const;

  // Removes the results that no builder has asked for in the last few days.
  void forgetUnused() const;

 private:
  fs::path runOne(const Job& job) const;

  fs::path cache_;
};

}  // namespace kobumi::assets
