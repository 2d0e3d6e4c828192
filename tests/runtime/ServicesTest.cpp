// RuvoAudio, RuvoRes and GlobalVar's helpers, over the real asset tree.
#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "runtime/GlobalVar.h"
#include "runtime/RuvoAudio.h"
#include "runtime/RuvoRes.h"
#include "runtime/Stage.h"
#include "support/AppTest.h"

namespace kobumi::harness {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Gt;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// The constructor launches the app, so a test body starts on a bare scene with the launch's own
// events already dropped, and lists such as subjects() hold what the test caused.
class ServicesTest : public AppTest {
 protected:
  ServicesTest() { launchOnEmptyStage(); }

  // May be called again within a test, since a change to options takes effect with the next
  // launch. The step comes before forgetEvents() so that whatever the scene change records is
  // dropped too.
  void launchOnEmptyStage() {
    launch();
    app->skipSplash();
    director().replaceScene(stage = std::make_shared<Scene>());
    app->step();
    forgetEvents();
  }

  ScenePtr stage;
};

// The voice folder goes in after "sfx/": "sfx/touch" is found as sfx/touch.ogg, but "sfx/angka/1"
// as sfx/voices_id/angka/1.ogg. A name found in neither place returns kNoEffect, records no effect
// and logs one line.
TEST_F(ServicesTest, AnEffectComesFromTheRootOrElseTheVoiceFolder) {
  expectsMissingAssets = true;
  playSound("sfx/touch");
  stage->run(PlayEffect::create("sfx/angka/1").reverse());
  app->step();
  EXPECT_EQ(RuvoAudio::playVoice("sfx/nothing", false), kNoEffect);
  EXPECT_THAT(subjects(Event::Kind::Effect),
              ElementsAre("sfx/touch.ogg", "sfx/voices_id/angka/1.ogg"));
  EXPECT_THAT(logs(), ElementsAre("path/format SALAH!"));
}

// The app speaks Indonesian, but a build in English says every line of it too.
TEST_F(ServicesTest, EveryVoiceIsThereInEnglishToo) {
  const std::string voices = RuvoRes::respath + "sfx/voices_id/";
  std::vector<std::string> lines;
  for (const auto& file : std::filesystem::recursive_directory_iterator(voices)) {
    if (!file.is_directory()) lines.push_back(file.path().lexically_relative(voices));
  }
  // Keeps the loop below from passing on a nearly empty folder.
  ASSERT_THAT(lines, SizeIs(Gt(80)));
  GlobalVar::language = GlobalVar::English;
  for (const std::string& line : lines) {
    // "angka/1.ogg" has 11 characters; without the last 4 it is "angka/1", so playVoice gets
    // "sfx/angka/1".
    const std::string name = "sfx/" + line.substr(0, line.size() - std::string_view(".ogg").size());
    EXPECT_NE(RuvoAudio::playVoice(name, false), kNoEffect) << name;
    // Comparing the whole list shows that a single effect was played and that it came from
    // voices_en; a fallback to voices_id would fail here.
    EXPECT_EQ(subjects(Event::Kind::Effect), std::vector{"sfx/voices_en/" + line}) << name;
    forgetEvents();
  }
}

TEST_F(ServicesTest, TheEffectSwitchSparesRawEffects) {
  RuvoAudio::setEffectEnabled(false);
  EXPECT_EQ(RuvoAudio::playEffectLoop("sfx/hutan", false), kNoEffect);
  EXPECT_NE(RuvoAudio::playEffect("splash/sfx/ruvokarya", false, true), kNoEffect);
}

TEST_F(ServicesTest, TheMainThemeYieldsToPlayingMusicAndBothThemesHeedTheSwitch) {
  // Theme 8 is playing, so the first playMainTheme() starts nothing; after the stop, the second
  // one starts sfx/theme. With the switch off, playGameTheme(2) starts nothing either, but the
  // music already playing goes on.
  RuvoAudio::playGameTheme(8);
  RuvoAudio::playMainTheme();
  RuvoAudio::stopBackgroundMusic();
  RuvoAudio::playMainTheme();
  RuvoAudio::setMusicEnabled(false);
  RuvoAudio::playGameTheme(2);
  EXPECT_TRUE(RuvoAudio::isBackgroundMusicPlaying());
  EXPECT_THAT(music(), ElementsAre("sfx/gameplay8", "sfx/theme"));
}

TEST_F(ServicesTest, TheMusicFadesInSteps) {
  RuvoAudio::setVolume(*stage, 0.61f, 0.5f);
  app->wait(0.3);
  // If the fade starts at full volume, an even one would stand at 1 - 0.5 * 0.3 / 0.61, about
  // 0.754, which the tolerance of 0.001 rejects; a fade in steps can rest on 0.75.
  EXPECT_NEAR(speaker().musicVolume(), 0.75, 0.001);
  app->wait(1);
  EXPECT_NEAR(speaker().musicVolume(), 0.5, 0.001);
}

TEST_F(ServicesTest, ButtonsPlayTheirMelodyOrElseTheTouchSound) {
  // The asset root becomes the writable folder, so the lookups meet the files made here. They can
  // be empty, as names are compared and not sounds.
  const std::string root = RuvoRes::respath = files().writablePath();
  files().createFolders(root + "sfx/melodi");
  // A note is looked for as ".mp3", then ".aac", then ".ogg".
  for (const char* file : {"melodi/3.ogg", "melodi/5.mp3", "melodi/5.ogg", "melodi/7.aac",
                           "melodi/7.ogg", "touch.ogg"}) {
    files().write(concat(root, "sfx/", file), "");
  }
  // The first text is not JSON and the second has a number where the list belongs, so both give
  // the touch sound. The third plays 3 at once, and the taps below play 5, 7 and then 3 again: "x"
  // is passed over and the melody starts anew at its end.
  for (const char* song : {"[[[", R"({"song": 3})", R"({"song": [3, "x", 5, 7]})"}) {
    files().write(root + "song", song);
    RuvoAudio::setButtonMelodyData(root + "song");
    RuvoAudio::playButtonEffect();
  }
  for (int tap = 0; tap < 3; ++tap) RuvoAudio::playButtonEffect();
  EXPECT_THAT(subjects(Event::Kind::Effect),
              ElementsAre("sfx/touch.ogg", "sfx/touch.ogg", "sfx/melodi/3.ogg", "sfx/melodi/5.mp3",
                          "sfx/melodi/7.aac", "sfx/melodi/3.ogg"));
}

TEST_F(ServicesTest, BothResolutionsShowAFileAtTheSameSize) {
  const auto fine = RuvoRes::createSprite("internal/AdTrans.png", true);
  options.device.lowEnd = true;
  launchOnEmptyStage();
  const auto coarse = RuvoRes::createSprite("internal/AdTrans.png", true);
  EXPECT_THAT(fine->frame()->name, EndsWith("Resources/hd_res/internal/AdTrans.png"));
  EXPECT_THAT(coarse->frame()->name, EndsWith("Resources/sd_res/internal/AdTrans.png"));
  EXPECT_EQ(coarse->contentSize(), fine->contentSize());
}

TEST_F(ServicesTest, OnlyAMissingFileMarksTheTreeForExtraction) {
  expectsMissingAssets = true;
  EXPECT_EQ(RuvoRes::createSprite("Nothing.png", false), nullptr);
  // The default is the opposite of the expected value, so the check also fails if the key is
  // absent. A missing frame leaves the flag true; a missing file, asked for with true, clears it.
  EXPECT_TRUE(store().getBool("assetLoaded", false));
  forgetEvents();
  EXPECT_EQ(RuvoRes::createSprite("Nothing.png", true), nullptr);
  EXPECT_FALSE(store().getBool("assetLoaded", true));
  EXPECT_THAT(logs(), ElementsAre("HILANG " + RuvoRes::respath + "hd_res/Nothing.png"));
}

TEST_F(ServicesTest, APictureOfTheTreeThatCannotBeDecodedMarksItForExtraction) {
  expectsMissingAssets = true;
  const std::string whole = *files().read(builtTree() + "hd_res/internal/AdTrans.png");
  const std::string half = whole.substr(0, whole.size() / 2);
  // As the catalogue's pictures are.
  const std::string outside = folder.path() + "/AdTrans.png";
  files().write(outside, half);
  EXPECT_EQ(SpriteFrame::fromFile(outside), nullptr);
  EXPECT_TRUE(store().getBool("assetLoaded", false));

  // Now the same cut-off bytes lie under respath, and failing to decode them does clear the flag.
  RuvoRes::respath = folder.path() + "/tree/";
  const std::string inside = RuvoRes::respath + "hd_res/internal/AdTrans.png";
  files().createFolders(RuvoArchive::basename(inside));
  files().write(inside, half);
  EXPECT_EQ(RuvoRes::createSprite("internal/AdTrans.png", true), nullptr);
  EXPECT_FALSE(store().getBool("assetLoaded", true));
  EXPECT_THAT(logs(), ElementsAre("Cannot read the picture " + outside,
                                  "Cannot read the picture " + inside));
}

TEST_F(ServicesTest, EachFileThatCannotBeHadIsLoggedOnce) {
  expectsMissingAssets = true;
  RuvoRes::respath = folder.path() + "/gone/";
  // Three rounds ask for the same four things. The skeleton, the font and the frame leave one
  // "Cannot" line each in total, while "HILANG" comes back in each round.
  for (int time = 0; time < 3; ++time) {
    RuvoRes::createSkeletonByDataName("darat/gajah/skeleton", 1, kSameAsJson);
    addLabel(*stage, "5", "fonts/Dimbo.ttf", 40, {}, {});
    RuvoRes::createSprite("SceneMenu/Nothing.png", false);
    RuvoRes::createSprite("internal/AdTrans.png", true);
  }
  std::vector<std::string> ownLines = logs();
  std::erase_if(ownLines, [](const std::string& line) { return !line.starts_with("Cannot"); });
  EXPECT_THAT(ownLines, ElementsAre(StartsWith("Cannot read the skeleton"),
                                    StartsWith("Cannot read the font"),
                                    "Cannot find the frame SceneMenu/Nothing.png"));
  // The lines of its own that the app writes for each request.
  EXPECT_THAT(logs(), Contains(StartsWith("HILANG")).Times(3));
}

TEST_F(ServicesTest, APressedButtonShrinksTowardItsAnchor) {
  Sprite image;
  image.setContentSize({100, 60});
  // At 0.9 scale the image loses 10 by 6. Shrinking toward the centre shifts it by half of that,
  // {5, 3}, and toward the top right by the whole, {10, 6}. The index is the anchor code; codes 8
  // and 9 give the same offset.
  const Vec2 kOffsets[] = {{5, 3}, {5, 6}, {10, 6}, {10, 3}, {10, 0},
                           {5, 0}, {0, 0}, {0, 3},  {0, 6},  {0, 6}};
  for (int code = 0; const Vec2 offset : kOffsets) {
    EXPECT_THAT(RuvoRes::getButtonPosition(image, code++), IsWithin(0.001f, offset));
  }

  addButton(addMenu(*stage), "ButtonHome1.png", {200, 200}, {});
  const Sight resting = see("ButtonHome1.png");
  app->down({200, 200});
  const Sight pressed = see("ButtonHome1.png");
  EXPECT_THAT(pressed.box.centre(), IsAt(200, 200));
  EXPECT_NEAR(pressed.box.width, 0.9 * resting.box.width, 0.01);
  EXPECT_LT(pressed.color.r, resting.color.r);
}

TEST_F(ServicesTest, APreloadedSkeletonKeepsItsScaleUntilItIsUnloaded) {
  const auto widthAt = [](float scale) {
    return RuvoRes::createSkeletonByDataName("darat/gajah/skeleton", scale, kSameAsJson)
        ->boundingBox()
        .width;
  };
  const float full = widthAt(1);
  EXPECT_THAT(logs(), ElementsAre(HasSubstr("spine/darat/gajah/skeleton created without preload")));
  forgetEvents();

  // Both spellings name the same skeleton, and the two preloads exist side by side. The preloaded
  // scale counts, not the 1 passed to widthAt: half the width at first, then a quarter once one
  // preload is unloaded.
  RuvoRes::preloadSkeletonData("spine/darat/gajah/skeleton.json", 0.5f);
  RuvoRes::preloadSkeletonData("darat/gajah/skeleton", 0.25f);
  EXPECT_NEAR(widthAt(1), full / 2, 0.1);
  RuvoRes::unloadSkeletonDataByName("darat/gajah/skeleton");
  EXPECT_NEAR(widthAt(1), full / 4, 0.1);
  EXPECT_THAT(logs(), IsEmpty());
}

TEST_F(ServicesTest, LabelsShowPaddedScoresAndTimes) {
  Label& label = addLabel(*stage, "", "fonts/Dimbo.ttf", 40, {}, {});
  // Padding never cuts, so 12345 stays whole at 4 digits. The last row depends on the one before
  // it: with 5 digits the label keeps its old text, "07".
  const std::tuple<int, int, const char*> kValues[] = {
      {7, 4, "0007"}, {999, 4, "0999"}, {12345, 4, "12345"}, {7, 2, "07"}, {1, 5, "07"}};
  for (const auto& [value, digits, text] : kValues) {
    GlobalVar::setLabelWithValue(label, value, digits);
    EXPECT_EQ(label.text(), text);
  }
  for (const auto& [seconds, text] : {std::pair{60, "01:00"}, {9, "00:09"}, {605, "10:05"}}) {
    GlobalVar::setLabelTimer(label, seconds);
    EXPECT_EQ(label.text(), text);
  }
}

TEST_F(ServicesTest, PlacementHelpersLeaveThingsWhereTheyLook) {
  Button& button = addButton(addMenu(*stage), "ButtonHome1.png", {200, 200}, {});
  const auto dot = makeSprite("Angka1.png");
  dot->setPosition({210, 190});
  // The dot was placed in the scene's terms, so the helper has to convert its position into the
  // button's for it to stay at (210, 190).
  GlobalVar::addChildNodeToButton(dot, button, true, 0, 0);
  EXPECT_THAT(see("Angka1.png").position, IsAt(210, 190));

  // The scale of 2 makes the anchor change account for scaling: the box must not move, so the
  // position has to become its lower left corner.
  button.setScale(2);
  const Rect before = button.boundingBox();
  GlobalVar::setAnchor(button, {0, 0});
  EXPECT_EQ(button.boundingBox(), before);
  EXPECT_EQ(button.position(), before.origin());
}

}  // namespace
}  // namespace kobumi::harness
