/*
 * Builds small sound sources in scratch folders and checks the outcome: the message of a failed
 * build, the cache folders of the jobs, or the decoded samples. In SoundFolder a test calls
 * write() first; folders() then runs the jobs, build() picks an Ogg file from them and listen()
 * decodes it. Every such call runs the build again over the same cache, so a test can edit a
 * source and compare. The last two tests instead read the asset tree under KOBUMI_BUILD_FOLDER,
 * which must be built before they run.
 */
#include "assets/Sound.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <span>

#include "assets/BuildError.h"
#include "assets/SoundStudio.h"

namespace kobumi::assets {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::HasSubstr;
using testing::Le;
using testing::Lt;
using testing::ThrowsMessage;

// Three quarter notes to a bar at 120 a minute make a bar last 1.5 seconds; the lengths expected
// below rest on that.
const std::string kScoreHeader = "X:1\nT:Test\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\n";

// The projection only ranks the samples, so the winner comes back with its sign and needs the
// outer abs. The samples must not be empty, since std::ranges::max has no answer for an empty
// range.
float peakOf(std::span<const float> samples) {
  return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

// The files below these folders of the tree, by their paths in it.
std::set<fs::path> filesIn(const fs::path& tree, const std::vector<fs::path>& folders) {
  std::set<fs::path> files;
  for (const fs::path& folder : folders) {
    // filesBelow() gives paths relative to the folder it searched, so the folder goes back in
    // front.
    for (const fs::path& file : filesBelow(tree / folder)) files.insert(folder / file);
  }
  return files;
}

// A folder of sound sources, and its cache.
class SoundFolder {
 public:
  void write(const std::string& name, const std::string& text) const {
    writeFile(root_.path() / "sound" / name, text);
  }
  // Each sound's folder in the cache.
  std::vector<fs::path> folders() const {
    return JobRunner(root_.path() / "cache").run(soundJobs(root_.path()));
  }
  // The Ogg file of the first sound.
  fs::path build() const {
    // A bad source throws BuildError out of folders(), before at(0) is reached.
    const fs::path folder = folders().at(0);
    return folder / filesBelow(folder).at(0);
  }
  Samples listen() const { return SoundStudio(root_.path()).decode(build()); }

 private:
  ScratchFolder root_;
};

TEST(Sound, ABadSourceStopsTheBuildWithItsNameAndTheReason) {
  const std::string voice = "voice v -14 -v id / -v en\n";
  const std::string sound = "sound sfx/a -20\n";
  const struct {
    std::string file, text, reason;
  } cases[] = {
      {"speech.txt", "# Hello\n\nhalo v 1 Halo / Hello", "line 3: no voice \"v\""},
      {"speech.txt", voice + "halo v 1", "line 2: the line ends too soon"},
      {"speech.txt", voice + "halo v 1 Halo", "line 2: the line has nothing in English"},
      {"speech.txt", voice + "halo v 1 / Hello", "line 2: the line has nothing in Indonesian"},
      {"speech.txt", voice + "halo v 1 Halo / Hello / Hallo", "more sides than languages"},
      {"speech.txt", "voice v -14 -v id\nhalo v 1 Halo / Hello", "line 1: the line has nothing"},
      {"speech.txt", voice + "halo v 0.5 Selamat pagi, teman-teman / Hi", "voices_id/halo: lasts"},
      {"speech.txt", voice + "halo v 0.5 Hai / Good morning, dear friends",
       "voices_en/halo: lasts"},
      {"recordings.txt", "sfx/a -20 unicorn.ogg trim 0 1", "unicorn.ogg"},
      {"music.txt", "sfx/a -20 twice a.abc", "\"twice\" is neither"},
      {"a.recipe", "at 0 0 synth 1 sine 440", "line 1: a recipe starts with"},
      {"a.recipe", sound + "at 0..1/0 0 synth 1 sine 440", "line 2: \"0\" is too short"},
      {"a.recipe", sound + "at -1 0 synth 1 sine 440", "\"-1\" is no time"},
      {"a.recipe", sound + "at 0 0 reverb", "a layer starts with"},
      {"a.recipe", sound + "at 0 0 synth 0.1 sine 440 gain 6", "clipped"},
      {"a.recipe", sound, "only silence"},
      {"a.recipe", sound + sound, "made twice"},
  };
  for (const auto& [file, text, reason] : cases) {
    // A new folder for each case keeps earlier sources and their cache out of it.
    const SoundFolder folder;
    folder.write(file, text);
    EXPECT_THAT([&] { folder.build(); },
                ThrowsMessage<BuildError>(AllOf(HasSubstr("sound/" + file), HasSubstr(reason))));
  }
}

// Each language's side is a job with a cache folder of its own, Indonesian first. Changing "Hello"
// to "Hi" must give the second job another folder and leave the first path as it was.
TEST(Sound, EditingOneSideOfASpokenLineRemakesThatSideOnly) {
  const SoundFolder folder;
  folder.write("speech.txt", "voice v -14 -v id / -v en\nhalo v 1 Halo / Hello");
  const std::vector<fs::path> before = folder.folders();
  folder.write("speech.txt", "voice v -14 -v id / -v en\nhalo v 1 Halo / Hi");
  const std::vector<fs::path> after = folder.folders();
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0], before[0]);
  EXPECT_NE(after[1], before[1]);
  EXPECT_EQ(filesBelow(after[1]), std::vector<fs::path>{"Resources/sfx/voices_en/halo.ogg"});
}

TEST(Sound, AScoreThatWouldNotLoopInTimeStopsTheBuild) {
  // In 3/4 the first score has a bar of two quarter notes, the second has repeat marks, and in the
  // third one voice lasts six quarter notes and the other three.
  const std::pair<std::string, std::string> cases[] = {
      {"CDE | FG | ABc |\n", "Bar 1"},
      {"|: CDE | FGA :|\n", "repeats"},
      {"V:1\nCDE | FGA |\nV:2\nC3 |\n", "quarter notes long"},
  };
  for (const auto& [notes, reason] : cases) {
    const SoundFolder folder;
    folder.write("music.txt", "sfx/a -20 loop a.abc");
    folder.write("a.abc", kScoreHeader + notes);
    // The message must name the score, not the music.txt that refers to it.
    EXPECT_THAT([&] { folder.build(); },
                ThrowsMessage<BuildError>(AllOf(HasSubstr("sound/a.abc"), HasSubstr(reason))));
  }
}

TEST(Sound, ALoopIsAsLongAsItsBarsAndItsLastNoteRingsOverItsStart) {
  const SoundFolder folder;
  folder.write("music.txt", "sfx/a -20 loop a.abc");
  folder.write("a.abc", kScoreHeader + "%%MIDI program 46\nz3 | z2 c |\n");
  const Samples loop = folder.listen();
  // Two bars of three quarter notes at half a second each make 3 seconds, to the sample.
  EXPECT_EQ(loop.size(), 3u * kSampleRate);
  // The only note starts at 2.5 seconds and the score opens with rests, so sound in the first
  // tenth of a second is that note's ring carried round.
  EXPECT_GT(peakOf(std::span(loop).first(kSampleRate / 10)), 0.01f);

  folder.write("a.abc", kScoreHeader + "CDE |\n");
  EXPECT_EQ(secondsOf(folder.listen()), 1.5) << "an edited score is performed again";
}

TEST(Sound, ASoundHasItsLoudnessButNeverClips) {
  const SoundFolder folder;
  folder.write("a.recipe", "sound sfx/a -23\nat 0 0 synth 0.5 sine 440");
  // A sine's mean level lies about 3 dB below its peak, so -23 puts the peak near -20 dB, which is
  // 0.1.
  EXPECT_NEAR(peakOf(folder.listen()), 0.1f, 0.01f);

  folder.write("a.recipe", "sound sfx/a 0\nat 0,0,0 0 synth 0.5 sine 440");
  // Loudness 0 would need a peak near +3 dB, about 1.4 and beyond full scale; the build holds it
  // near 0.63, or -4 dB.
  EXPECT_NEAR(peakOf(folder.listen()), 0.63f, 0.06f);
}

TEST(Sound, NoiseComesOutTheSameInEveryBuild) {
  // Two folders have two caches, so the second build cannot reuse the file of the first.
  const SoundFolder first, second;
  for (const SoundFolder* folder : {&first, &second}) {
    folder->write("a.recipe", "sound sfx/a -20\nat 0 0 synth 0.2 whitenoise gain -6");
  }
  EXPECT_EQ(readFile(first.build()), readFile(second.build()));
}

TEST(Sound, TheBuiltThemesAreLongAndQuietAndLoopWithoutAClick) {
  const fs::path sfx = fs::path(KOBUMI_BUILD_FOLDER) / "asset-tree/Resources/sfx";
  const SoundStudio studio(sfx);
  const float voice = peakOf(studio.decode(sfx / "voices_id/title.ogg"));
  for (int number = 0; number <= 8; ++number) {
    const std::string name = number == 0 ? "theme" : "gameplay" + std::to_string(number);
    const Samples theme = studio.decode(sfx / (name + ".ogg"));
    EXPECT_GE(secondsOf(theme), 20) << name;
    EXPECT_LT(peakOf(theme), 0.6f * voice) << name;
    // In a loop the first sample follows the last, so a gap between them would be heard as a
    // click.
    EXPECT_NEAR(theme.back(), theme.front(), 0.01f) << name;
  }
}

// Every line of the table, as the build spoke it in each language: heard, unclipped, and over
// before its screen moves on. The voice folders hold these lines and nothing else.
TEST(Sound, TheBuiltLinesAreClearInBothLanguagesAndEndInTime) {
  const fs::path tree = fs::path(KOBUMI_BUILD_FOLDER) / "asset-tree/Resources";
  const SoundStudio studio(tree);
  std::set<fs::path> spoken;
  for (const Sound& line : parseSpeech(readFile(KOBUMI_ASSET_SOURCES "/sound/speech.txt"))) {
    const fs::path file = line.name + ".ogg";
    spoken.insert(file);
    // A missing file is passed over here but already stands in `spoken`, so the comparison at the
    // end reports it and the other lines are still checked.
    if (!fs::exists(tree / file)) continue;
    const Samples samples = studio.decode(tree / file);
    EXPECT_THAT(secondsOf(samples), AllOf(Gt(0.25), Le(line.limitSeconds.value()))) << file;
    EXPECT_THAT(peakOf(samples), AllOf(Gt(0.3f), Lt(0.7f))) << file;
  }
  // A table that parsed to almost nothing would let the loop pass without checking much.
  EXPECT_GT(spoken.size(), 150u);
  EXPECT_EQ(filesIn(tree, {"sfx/voices_id", "sfx/voices_en"}), spoken);
}

}  // namespace
}  // namespace kobumi::assets
