/*
 * Holds callJava to its word against a real Java machine: how texts cross, what a failed call logs
 * and returns, and what it leaves behind. The tests call the probe class, compare its answer, then
 * take the recorder's log, which empties it, so that the next expectation sees new lines alone.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/java/JavaCall.h"
#include "harness/Recorder.h"
#include "host/JvmTest.h"

namespace kobumi::test {
namespace {

using engine::callJava;
using testing::ElementsAre;

class JniHelper : public JvmTest {
 protected:
  std::vector<std::string> takeLog() { return recorder_.takeLog(); }

 private:
  harness::Recorder recorder_;
};

TEST_F(JniHelper, TextsCrossAsTrueUtf8) {
  // A zero byte and a character beyond 16 bits are where JNI's own encoding differs.
  const std::string text("é\0🐘", 7);
  // The length keeps the zero byte in the text: 2 bytes for é, 1 for the zero and 4 for the
  // elephant make 7.
  EXPECT_EQ(callJava<std::string>(kProbe, "describe", -7, true, text), "-7 true [233, 0, 128024]");
  EXPECT_EQ(callJava<std::string>(kProbe, "echo", text), text);
  // A byte that is no UTF-8 comes back as the replacement character.
  EXPECT_EQ(callJava<std::string>(kProbe, "echo", "a\xff"), "a\uFFFD");

  const char* null = nullptr;
  EXPECT_EQ(callJava<std::string>(kProbe, "describe", 0, false, null), "0 false []");
  EXPECT_EQ(callJava<std::string>(kProbe, "nothing"), "");
  EXPECT_THAT(takeLog(), ElementsAre());
}

TEST_F(JniHelper, FailuresAreLoggedAndGiveTheFallback) {
  const std::string missing = "Failed to find static java method. Class name: ";
  EXPECT_FALSE(callJava<bool>("no/Such", "isThere", 1, "a"));
  EXPECT_THAT(
      takeLog(),
      ElementsAre("Classloader failed to find class of no/Such", "Failed to find class no/Such",
                  missing + "no/Such, method name: isThere, signature: (ILjava/lang/String;)Z "));

  // Here the class is found, so the log complains of the method alone: no echo takes a boolean and
  // returns a float.
  EXPECT_EQ(callJava<float>(kProbe, "echo", true), 0);
  EXPECT_THAT(takeLog(), ElementsAre("Failed to find static method id of echo",
                                     missing + "probe/Probe, method name: echo, signature: (Z)F "));

  EXPECT_EQ(callJava<int>(kProbe, "fail", "aduh"), 0);
  EXPECT_THAT(
      takeLog(),
      ElementsAre("Java exception in probe/Probe.fail: java.lang.IllegalStateException: aduh"));
  // An exception left pending would spoil this next call.
  EXPECT_EQ(callJava<std::string>(kProbe, "echo", "still here"), "still here");

  engine::setJavaPart(nullptr);
  EXPECT_EQ(callJava<std::string>(kProbe, "nothing"), "");
  EXPECT_THAT(takeLog(), ElementsAre("Failed to get JNIEnv", testing::StartsWith(missing)));
}

TEST_F(JniHelper, NoReferenceOutlivesACall) {
  callJava<std::string>(kProbe, "echo", "both argument and result");
  EXPECT_TRUE(callJava<bool>(kProbe, "isLastTextReleased"));
}

TEST_F(JniHelper, AThreadOfOurOwnIsAttachedUntilItEnds) {
  // The join comes before the last question, as it is the thread's end that must detach it.
  std::thread([] {
    EXPECT_EQ(callJava<std::string>(kProbe, "echo", "halo"), "halo");
    EXPECT_TRUE(callJava<bool>(kProbe, "isLastThreadAttached"));
  }).join();
  EXPECT_FALSE(callJava<bool>(kProbe, "isLastThreadAttached"));
  EXPECT_THAT(takeLog(), ElementsAre());
}

}  // namespace
}  // namespace kobumi::test
