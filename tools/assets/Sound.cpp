/*
 * Turns the descriptions below the sound folder into build jobs. A file's name or extension picks
 * its parser, and each sound that comes out becomes one job with the texts it depends on and a
 * function that records it later. Names must be unique across all files, because the name alone
 * decides the output path.
 */
#include "assets/Sound.h"

#include <set>

#include "assets/BuildError.h"
#include "assets/SoundStudio.h"
#include "assets/Text.h"

namespace kobumi::assets {
namespace {

// Goes into the inputs of every sound, so changing it changes them all.
const std::string kVersion = "sound 1";

std::vector<Sound> soundsIn(const fs::path& file) {
  if (file.filename() == "speech.txt") return parseSpeech(readFile(file));
  if (file.filename() == "recordings.txt") return parseRecordings(readFile(file));
  if (file.filename() == "music.txt") return parseMusic(readFile(file));
  if (file.extension() == ".recipe") return parseRecipes(readFile(file));
  // Other files, scores among them, describe no sound by themselves.
  return {};
}

// The splash plays its sound before the asset tree is unpacked, so that one ships beside the tree.
fs::path outputOf(const Sound& sound) {
  return (sound.name.starts_with("splash/") ? "" : "Resources/") + sound.name + ".ogg";
}

Job jobFor(const Sound& sound, const fs::path& sources, const std::string& source) {
  // The function captures copies of the sound and the folder, since it may run long after these
  // references are gone.
  Job job{.source = source + ": " + sound.name,
          .inputs = {kVersion, sound.name, sound.spelling},
          .make = [=](const fs::path& folder) {
            SoundStudio(sources).record(sound, folder / outputOf(sound));
          }};
  // The sound's spelling holds only the path of a score, so the score's text joins the inputs to
  // make an edited note count.
  for (const SoundLayer& layer : sound.layers) {
    if (layer.origin != SoundLayer::Origin::Score) continue;
    job.source = "sound/" + layer.input;
    job.inputs.push_back(readFile(sources / layer.input));
  }
  return job;
}

}  // namespace

std::vector<Job> soundJobs(const fs::path& assets) {
  const fs::path sources = assets / "sound";
  std::vector<Job> jobs;
  std::set<std::string> names;
  for (const fs::path& file : filesBelow(sources)) {
    const std::string source = "sound" / file;
    blaming(source, [&] {
      for (const Sound& sound : soundsIn(sources / file)) {
        if (!names.insert(sound.name).second) {
          throw BuildError(inQuotes(sound.name) + " is made twice");
        }
        jobs.push_back(jobFor(sound, sources, source));
      }
    });
  }
  return jobs;
}

}  // namespace kobumi::assets
