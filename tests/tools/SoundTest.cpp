#include "assets/Sound.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "assets/BuildError.h"
#include "assets/SoundStudio.h"

namespace kobumi::assets {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string kScoreHeader = "X:1\nT:Test\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\n";

float peakOf(std::span<const float> samples) {
  return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

// A folder of sound sources, and its cache.
class SoundFolder {
 public:
  void write(const std::string& name, const std::string& text) const {
    writeFile(root_.path() / "sound" / name, text);
  }
  // The Ogg file of the first sound.
  fs::path build() const {
    const fs::path folder = JobRunner(root_.path() / "cache").run(soundJobs(root_.path())).at(0);
    return folder / filesBelow(folder).at(0);
  }
  Samples listen() const { return SoundStudio(root_.path()).decode(build()); }

 private:
  ScratchFolder root_;
};

TEST(Sound, ABadSourceStopsTheBuildWithItsNameAndTheReason) {
  const std::string voice = "voice v -14 -v id\n";
  const std::string sound = "sound sfx/a -20\n";
  const struct {
    std::string file, text, reason;
  } cases[] = {
      {"speech.txt", "# Hello\n\nhalo v 1 Halo", "line 3: no voice \"v\""},
      {"speech.txt", voice + "halo v 1", "line 2: the line ends too soon"},
      {"speech.txt", voice + "halo v 0.5 Selamat pagi, teman-teman", "over its limit"},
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
    const SoundFolder folder;
    folder.write(file, text);
    EXPECT_THAT([&] { folder.build(); },
                ThrowsMessage<BuildError>(AllOf(HasSubstr("sound/" + file), HasSubstr(reason))));
  }
}

TEST(Sound, AScoreThatWouldNotLoopInTimeStopsTheBuild) {
  const std::pair<std::string, std::string> cases[] = {
      {"CDE | FG | ABc |\n", "Bar 1"},
      {"|: CDE | FGA :|\n", "repeats"},
      {"V:1\nCDE | FGA |\nV:2\nC3 |\n", "quarter notes long"},
  };
  for (const auto& [notes, reason] : cases) {
    const SoundFolder folder;
    folder.write("music.txt", "sfx/a -20 loop a.abc");
    folder.write("a.abc", kScoreHeader + notes);
    EXPECT_THAT([&] { folder.build(); },
                ThrowsMessage<BuildError>(AllOf(HasSubstr("sound/a.abc"), HasSubstr(reason))));
  }
}

TEST(Sound, ALoopIsAsLongAsItsBarsAndItsLastNoteRingsOverItsStart) {
  const SoundFolder folder;
  folder.write("music.txt", "sfx/a -20 loop a.abc");
  folder.write("a.abc", kScoreHeader + "%%MIDI program 46\nz3 | z2 c |\n");
  const Samples loop = folder.listen();
  EXPECT_EQ(loop.size(), 3u * kSampleRate);
  EXPECT_GT(peakOf(std::span(loop).first(kSampleRate / 10)), 0.01f);

  folder.write("a.abc", kScoreHeader + "CDE |\n");
  EXPECT_EQ(secondsOf(folder.listen()), 1.5) << "an edited score is performed again";
}

TEST(Sound, ASoundHasItsLoudnessButNeverClips) {
  const SoundFolder folder;
  folder.write("a.recipe", "sound sfx/a -23\nat 0 0 synth 0.5 sine 440");
  EXPECT_NEAR(peakOf(folder.listen()), 0.1f, 0.01f);

  folder.write("a.recipe", "sound sfx/a 0\nat 0,0,0 0 synth 0.5 sine 440");
  EXPECT_NEAR(peakOf(folder.listen()), 0.63f, 0.06f);
}

TEST(Sound, NoiseComesOutTheSameInEveryBuild) {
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
    EXPECT_NEAR(theme.back(), theme.front(), 0.01f) << name;
  }
}

}  // namespace
}  // namespace kobumi::assets
