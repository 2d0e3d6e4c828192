/*
 * Turns a Sound into an Ogg file by running outside programs in one scratch folder and doing the
 * mixing and levelling in memory. Each layer's material is recorded, spoken, performed or
 * synthesised, passes through sox with its effects and comes back as float samples, which are
 * mixed, finished, folded or trimmed, and encoded. The programs pass data on through files with
 * fixed names in that folder, so each file must be used before the next step of its kind
 * overwrites it, and one studio cannot make two sounds at once.
 */
#include "assets/SoundStudio.h"

#include <cstring>

#include "assets/BuildError.h"
#include "assets/Process.h"

namespace kobumi::assets {
namespace {

const fs::path kRecordings = "/usr/share/tuxpaint/stamps";
const std::string kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
const std::string kRate = std::to_string(kSampleRate);
// Built from kRate, which must stay above it: objects at namespace scope are initialised in the
// order of their definitions.
const Words kToMono = {"channels", "1", "rate", kRate};

// sox clips at full scale between any two effects, so what it is given stays well below.
constexpr double kWorkingPeak = -12;
// The same level as kWorkingPeak, as a factor: 20 * log10(0.25) is about -12 dB.
const std::string kWorkingVolume = "0.25";

Words concatenated(const std::vector<Words>& lists) {
  Words all;
  for (const Words& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// Raw samples have no header, so the format is spelled out before the name, for reading and
// writing alike. It must match Samples: 32-bit floats, one channel.
Words rawFile(const std::string& name) { return {"-t", "f32", "-r", kRate, "-c", "1", name}; }

// These programs carry on after a fault, and only mention it.
void refuse(const std::string& output, const Words& complaints) {
  for (const std::string& complaint : complaints) {
    if (output.find(complaint) != std::string::npos) throw BuildError(output);
  }
}

}  // namespace

void SoundStudio::record(const Sound& sound, const fs::path& ogg) const {
  Samples samples = mix(sound);
  // A sound that loops with its score needs that score as its first layer.
  const std::optional<double> loopSeconds =
      sound.loopsWithScore ? scoreSeconds(readFile(sources_ / sound.layers.front().input))
                           : sound.loopSeconds;
  if (loopSeconds) samples = folded(samples, *loopSeconds);
  setLoudness(samples, sound.loudness);
  // A loop keeps its end, because trimming would change its period.
  if (!loopSeconds) trimTail(samples);

  if (sound.limitSeconds && secondsOf(samples) > *sound.limitSeconds) {
    throw BuildError("lasts " + std::to_string(secondsOf(samples)) + " s, which is over its limit");
  }
  fs::create_directories(ogg.parent_path());
  // The path is absolute because sox runs in the scratch folder. The empty comment keeps sox from
  // writing its own.
  sox({inputOf(samples), {"-C", "3", "--comment", "", fs::absolute(ogg)}});
}

Samples SoundStudio::decode(const fs::path& file) const {
  // Even without effects this gives mono at kSampleRate, because sox converts to the format that
  // process names for its output.
  return process({fs::absolute(file)}, {});
}

Samples SoundStudio::mix(const Sound& sound) const {
  Samples mixed;
  for (const SoundLayer& layer : sound.layers) {
    Samples samples = render(layer);
    setPeak(samples, layer.decibels);
    // Overlapping layers may add up to more than full scale here, which floats hold without
    // clipping. The setPeak below brings the sum down to about 0.25 before sox sees it.
    for (const double start : layer.starts) mixIn(mixed, samples, start);
  }
  setPeak(mixed, kWorkingPeak);
  return sound.finish.empty() ? mixed : process(inputOf(mixed), sound.finish);
}

Samples SoundStudio::render(const SoundLayer& layer) const {
  // The conversion comes first, so that the layer's effects work on one channel at the common
  // rate.
  return process(materialOf(layer), concatenated({kToMono, layer.effects}));
}

Words SoundStudio::materialOf(const SoundLayer& layer) const {
  switch (layer.origin) {
    case SoundLayer::Origin::Recording:
      return {"-v", kWorkingVolume, kRecordings / layer.input};
    case SoundLayer::Origin::Speech:
      return {"-v", kWorkingVolume, speak(layer)};
    case SoundLayer::Origin::Score:
      return {perform(sources_ / layer.input)};
    case SoundLayer::Origin::Silence:
      break;
  }
  // Silence has no end of its own, and would fill the disk.
  if (layer.effects.front() != "synth") throw BuildError("a layer starts with \"synth\"");
  // The null input has no format of its own, so it is given here.
  return {"-r", kRate, "-c", "1", "-n"};
}

std::string SoundStudio::speak(const SoundLayer& layer) const {
  const std::string wave = "speech.wav";
  // A low amplitude, because espeak-ng would flatten the loudest vowels.
  runProgram(
      concatenated({{"espeak-ng", "-a", "60", "-w", wave}, layer.voice, {"--", layer.input}}),
      scratch_.path());
  return wave;
}

std::string SoundStudio::perform(const fs::path& score) const {
  const std::string midi = "score.mid";
  const std::string wave = "score.wav";
  // The complaints are matched by case, and a mere warning from abc2midi is enough to stop the
  // build.
  refuse(runProgram({"abc2midi", score, "-o", midi}, scratch_.path()), {"Error", "Warning"});
  refuse(
      runProgram({"fluidsynth", "-niq", "-r", kRate, "-O", "float", "-F", wave, kSoundFont, midi},
                 scratch_.path()),
      {"error"});
  return wave;
}

Words SoundStudio::inputOf(const Samples& samples) const {
  const std::string name = "in.raw";
  writeFile(scratch_.path() / name,
            {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
  return rawFile(name);
}

Samples SoundStudio::process(const Words& input, const Words& effects) const {
  const std::string name = "out.raw";
  // The input must not be out.raw itself, which sox writes while it reads.
  sox({input, rawFile(name), effects});
  const std::string bytes = readFile(scratch_.path() / name);
  if (bytes.empty()) throw BuildError("sox left nothing of the sound");
  Samples samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

void SoundStudio::sox(const std::vector<Words>& arguments) const {
  // -R fixes the noise and the Ogg stream's serial number, so every build gives the same bytes.
  const Words command = concatenated({{"sox", "-R"}, concatenated(arguments)});
  refuse(runProgram(command, scratch_.path()), {"clipped"});
}

}  // namespace kobumi::assets
