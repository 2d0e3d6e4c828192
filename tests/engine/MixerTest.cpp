/*
 * Plays music and effects through a speaker opened on SDL's dummy driver, or on none, and checks
 * what sounds and what is logged. Commands are carried out later and in order, so the tests set
 * the stream limit to wait for those before it, and then ask SDL how many channels play. The
 * limiter is tested on bare samples, without a device.
 */
#include "engine/sdl/Mixer.h"

#include <SDL_mixer.h>

#include <cstdlib>

#include "engine/Log.h"
#include "engine/audio/Limiter.h"
#include "harness/App.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MixerTest : public EngineTest {
 protected:
  // SDL reads the variable when it opens the audio, so it must be set first.
  static std::unique_ptr<Speaker> openWith(const char* driver) {
    ::setenv("SDL_AUDIODRIVER", driver, 1);
    return openSpeaker();
  }

  const std::string sound = kobumi::harness::builtPath("app-assets/splash/sfx/ruvokarya.ogg");
};

TEST_F(MixerTest, MusicPausesResumesAndStopsWithOrWithoutADevice) {
  for (const std::string driver : {"dummy", "none"}) {
    const auto mixer = openWith(driver.c_str());
    // No driver is called "none", so opening fails and says so once; the speaker must work all the
    // same.
    EXPECT_EQ(takeLog().size(), driver == "none" ? 1 : 0);
    std::vector<bool> playing;
    mixer->playMusic(sound, true);
    for (const auto command : {&Speaker::pauseMusic, &Speaker::resumeMusic, &Speaker::stopMusic,
                               &Speaker::resumeMusic}) {
      ((*mixer).*command)();
      playing.push_back(mixer->isMusicPlaying());
    }
    // The last false shows that resuming after a stop does not bring the music back.
    EXPECT_THAT(playing, ElementsAre(false, true, false, false)) << driver;
  }
}

TEST_F(MixerTest, EffectsKeepToTheStreamLimitAndStopByTheirId) {
  const auto mixer = openWith("dummy");
  // Setting the limit waits for the commands before it.
  const auto playing = [&mixer] {
    mixer->setMaxStreams(2);
    return Mix_Playing(-1);
  };
  EXPECT_EQ(playing(), 0);
  const EffectId first = mixer->playEffect(sound, true, 1);
  mixer->playEffect(sound, true, 1);
  // Gets an id although both streams are taken, and stopping it leaves the two others alone.
  const EffectId oneTooMany = mixer->playEffect(sound, true, 1);
  mixer->stopEffect(oneTooMany);
  EXPECT_EQ(playing(), 2);

  mixer->stopEffect(first);
  EXPECT_EQ(playing(), 1);
  mixer->playEffect(sound, true, 1);
  mixer->stopEffect(first);
  EXPECT_EQ(playing(), 2) << "an old id stopped a newer effect";

  mixer->unloadEffect(sound);
  EXPECT_EQ(playing(), 0);
  // The stop comes right behind the start, so the effect must not begin once its decoding is done.
  mixer->stopEffect(mixer->playEffect(sound, true, 1));
  EXPECT_EQ(playing(), 0) << "an effect that was stopped while being decoded";
  EXPECT_THAT(takeLog(), IsEmpty());
}

TEST(Limiter, AMixThatIsTooLoudKeepsItsShapeAndAQuietOneItsLevel) {
  Limiter limiter;
  const auto heard = [&limiter](std::vector<std::int16_t> mixed) {
    limiter.restore(mixed);
    return mixed;
  };
  // Quiet samples come out four times as loud.
  EXPECT_THAT(heard({1000, -5000}), ElementsAre(4000, -20000));

  const auto about = [](int level) {
    return testing::AllOf(testing::Gt(level - 10), testing::Lt(level + 10));
  };
  // Four times -20000 would not fit into 16 bits. The whole mix is raised by 1.6 instead, so the
  // peak lands near -32000 and the samples keep their proportions.
  EXPECT_THAT(heard({-20000, 10000, 5000}), ElementsAre(about(-32000), about(16000), about(8000)));

  // Two channels at 44100 samples a second. The limiter remembers the loud mix, and within this
  // second its gain returns to four.
  constexpr int kOneSecond = 2 * 44100;
  EXPECT_EQ(heard(std::vector<std::int16_t>(kOneSecond, 1000)).back(), 4000);
}

TEST_F(MixerTest, MakingRoomForMoreEffectsSparesTheOneThatPlays) {
  const auto mixer = openWith("dummy");
  mixer->playEffect(sound, true, 1);
  for (int copy = 0; copy < 40; ++copy) {
    // Different names, so that the copies count as separate effects and crowd the loaded ones.
    files().write(concat(copy, ".ogg"), files().read(sound).value());
    mixer->preloadEffect(concat(copy, ".ogg"));
  }
  mixer->setMaxStreams(2);
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(MixerTest, ABadFileGivesOneLineThatNamesIt) {
  const auto mixer = openWith("dummy");
  files().write("junk.ogg", "OggS and then nothing of use");
  mixer->playEffect("junk.ogg", false, 1);
  mixer->playEffect("junk.ogg", false, 1);
  // Waits for the two effects, so that their line is logged before that of the music.
  mixer->setMaxStreams(2);
  mixer->playMusic("gone.ogg", true);
  EXPECT_FALSE(mixer->isMusicPlaying());
  EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("junk.ogg"), HasSubstr("gone.ogg")));
}

}  // namespace
}  // namespace engine
