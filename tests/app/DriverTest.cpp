// Outside scripts depend on the driver's protocol, so this talks to the real program.
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "engine/render/Image.h"
#include "harness/App.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace kobumi::harness {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Runs the built program in a temporary folder of the test's own. Replies and events pile up over
// several drive() calls, and so do the files in the folder.
class DriverTest : public testing::Test {
 protected:
  void drive(const std::string& script, const std::string& options = "") {
    std::ofstream(folder.path() + "/script") << script;
    // The shell takes the first argument after the command as $0, which is the program's path;
    // quoted, it may contain spaces. The script arrives on standard input, and error output is
    // dropped so that only the protocol is read.
    const std::string command = "\"$0\" --data-dir data " + options + " <script 2>/dev/null";
    std::istringstream output(
        test::outputOf({"sh", "-c", command, builtPath("kobumi-drive")}, folder.path()));
    for (std::string line; std::getline(output, line);) {
      (line.starts_with(R"({"ok":)") ? replies : events).push_back(line);
    }
  }

  test::TempFolder folder;
  std::vector<std::string> replies;
  std::vector<std::string> events;
};

TEST_F(DriverTest, EachCommandGetsItsEventsAndOneReply) {
  // The four failures are an unknown command, a wait without a number, an unknown screen, and a
  // screen not reached within the limit. The tree still gets its reply, so a failed command does
  // not end the session.
  drive("wait 1\ntap 5 5\nfly\nwait soon\nopen SceneNone\nuntil SceneMenu 1\ntree\n");
  const auto failure = AllOf(StartsWith(R"({"ok":false,)"), HasSubstr(R"("error":")"));
  EXPECT_THAT(replies, ElementsAre(R"({"ok":true,"t":1.0,"screen":"SceneSplash"})",
                                   R"({"ok":true,"t":1.0333,"screen":"SceneSplash"})", failure,
                                   failure, failure, failure,
                                   HasSubstr(R"({"type":"sprite","x":512.0,"y":384.0,)"
                                             R"("box":[-171.0,0.0,1366.0,768.0],"visible":true,)"
                                             R"("opacity":255,"color":[255,255,255],"tag":-1,)"
                                             R"("name":"","image":"SceneSplash/Splash.jpg"})")));
  // Other events may occur as well, and their order is not checked.
  EXPECT_THAT(events,
              testing::IsSupersetOf(
                  {R"({"t":0.0,"event":"screen","name":"SceneSplash"})",
                   R"({"t":0.5,"event":"effect","file":"splash/sfx/ruvokarya.ogg","loop":false})",
                   R"({"t":0.0,"event":"java","class":"com/ruvokarya/library/FirebaseWrapper",)"
                   R"("method":"logScreen","args":["SceneSplash"]})"}));
}

TEST_F(DriverTest, ItStopsWhenTheAppEndsItself) {
  // Four commands but three replies: the app ends during the long wait, so the last one is never
  // answered.
  drive("until SceneLoading\nopen SceneBye\nwait 5\nwait 1\n");
  EXPECT_EQ(replies.size(), 3);
  EXPECT_THAT(events, Contains(HasSubstr(R"("event":"exit"})")));
}

// Before the splash is over a screen has no pictures, on a first start and on a later one alike.
TEST_F(DriverTest, AScreenOpensOnlyAfterTheSplash) {
  drive("open SceneMenu\nuntil SceneLoading\nopen SceneMenu\n");
  // The second run finds the folder as the first one left it, which makes it the later start.
  drive("wait 1\nopen SceneMenu\n");
  const auto refused = [](const std::string& time) {
    return AllOf(StartsWith(R"({"ok":false,"t":)" + time + R"(,"screen":"SceneSplash",)"),
                 EndsWith(R"("error":"the assets are not unpacked and loaded yet: )"
                          R"(wait until SceneMenu first"})"));
  };
  const auto done = StartsWith(R"({"ok":true,)");
  EXPECT_THAT(replies, ElementsAre(refused("0.0"), done, AllOf(done, EndsWith(R"("SceneMenu"})")),
                                   done, refused("1.0")));
}

// Needs OpenGL, though no display.
TEST_F(DriverTest, AShotOfAWideFrameHasBars) {
  drive("wait 2\nshot wide.png\n", "--frame 800x300");
  std::ostringstream bytes;
  bytes << std::ifstream(folder.path() + "/wide.png").rdbuf();
  const auto shot = engine::Image::decode(bytes.view());
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 800);
  // The 1366 by 768 picture, scaled by 300 / 768, is about 534 pixels wide, which leaves bars of
  // (800 - 534) / 2 = 133. Column 130 is therefore still bar, and column 136 already picture.
  EXPECT_EQ(shot->at(130, 150).b, 0);
  EXPECT_GT(shot->at(136, 150).b, 60);
}

}  // namespace
}  // namespace kobumi::harness
