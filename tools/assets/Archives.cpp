#include "assets/Archives.h"

#include "BuildSettings.h"
#include "assets/Process.h"

namespace kobumi::assets {
namespace {

const fs::path kDataFolder = "internal/data";

// In the middle of the zip signature, so that the blob does not pass for an archive.
constexpr size_t kMarkerPlace = 2;

// The archive of these files of the folder, in this order, without what differs between machines.
std::string zip(const fs::path& folder, const std::vector<std::string>& options,
                const std::vector<std::string>& files) {
  const ScratchFolder scratch;
  const fs::path archive = scratch.path() / "archive.zip";
  std::vector<std::string> command{"zip", "--quiet", "--no-wild", "-X"};
  command.insert(command.end(), options.begin(), options.end());
  command.push_back(archive);
  command.insert(command.end(), files.begin(), files.end());
  runProgram(command, folder);
  return readFile(archive);
}

// Saved stars can be read only with the key that saved them: never change how this is derived.
std::string keyText(const std::string& label) {
  const std::string seed(settings::kFallbackKey);
  return fingerprint({seed, label, "1"}) + fingerprint({seed, label, "2"});
}

}  // namespace

Job treeArchiveJob(const Shipment& files, const fs::path& folder) {
  const std::string marker(settings::kArchiveMarker);
  const std::string piece(settings::kArchivePasswordPiece);
  const std::string rest = fingerprint({"password", piece}).substr(0, 24);

  Job job{.source = "the archive", .inputs = {"archive 1", marker, piece}};
  std::vector<std::string> names;
  for (const auto& [name, cached] : files) {
    names.push_back(name);
    job.inputs.insert(job.inputs.end(), {name, cached});
  }
  job.make = [=](const fs::path& output) {
    std::string blob = zip(folder, {"--suffixes", ".png:.ogg", "--password", piece + rest}, names);
    writeFile(output / kDataFolder / "ruvo.app", blob.insert(kMarkerPlace, marker));
    writeFile(output / kDataFolder / "log_xs.bdc", rest);
  };
  return job;
}

Job keyArchiveJob() {
  const std::vector<std::string> names{"first", "second"};
  Job job{.source = "the key archive", .inputs = {"key archive 1"}};
  for (const std::string& name : names) job.inputs.push_back(keyText(name));
  job.make = [=](const fs::path& output) {
    for (const std::string& name : names) writeFile(output / name, keyText(name));
    const std::string archive = zip(output, {}, names);
    writeFile(output / kDataFolder / "aadt.ruvo", archive.substr(0, archive.size() / 2));
    writeFile(output / kDataFolder / "abdt.ruvo", archive.substr(archive.size() / 2));
  };
  return job;
}

}  // namespace kobumi::assets
