// Java threads call the native methods. These are bound to the test program's own copies, which act
// on an app that the test can watch.
#include <dlfcn.h>
#include <gmock/gmock.h>

#include "engine/java/JavaCall.h"
#include "engine/scene/Director.h"
#include "harness/App.h"
#include "host/Boundary.h"
#include "host/JvmTest.h"
#include "promo/RuvoAds.h"
#include "runtime/RuvoAudio.h"
#include "support/TempFolder.h"

namespace kobumi::test {
namespace {

// Calls each native callback from Java and checks its effect on an app running in the test
// program. SetUp() looks up the program's own symbol for every row of kCallbacks and binds it to
// the Java method, so callBack() goes through the JVM and back into this process. The tests then
// read the Java calls made, the director and music state, or the recorded events. What a callback
// hands to the rendering thread shows only after app.step().
class Callbacks : public JvmTest {
 protected:
  void SetUp() override {
    JvmTest::SetUp();
    for (const Callback& callback : kCallbacks) {
      bindNative(classPathOf(callback.javaClass), std::string(callback.method),
                 callback.signature == "(S)V" ? "(Ljava/lang/String;)V" : "()V",
                 ::dlsym(RTLD_DEFAULT, symbolOf(callback).c_str()));
    }
  }

  // The text goes to a method that takes one.
  static void callBack(std::string_view javaClass, std::string_view method, const char* text = "") {
    EXPECT_TRUE(engine::callJava<bool>(kProbe, "callBack", classPathOf(javaClass), method, text));
  }

  // Declared before the app, which keeps its data here, so that it is also destroyed after it.
  TempFolder folder;
  harness::App app{{.dataDir = folder.path()}};
};

TEST_F(Callbacks, OnlyABannerThatIsNoLongerWantedIsHiddenAgain) {
  for (const bool wanted : {false, true}) {
    wanted ? RuvoAds::showBanner() : RuvoAds::hideBanner();
    // Drops the call that showing or hiding made itself, so that only the callback's own remains.
    takeCalls();
    for (const Callback& callback : kCallbacks) {
      callBack(callback.javaClass, callback.method);
      const bool hides = !wanted && callback.method.starts_with("onBanner");
      EXPECT_EQ(takeCalls(), hides ? "com/ruvokarya/library/AdMobBannerWrapper.hideBanner[]" : "")
          << symbolOf(callback);
    }
  }
}

TEST_F(Callbacks, PauseAndResumeHappenOnTheRenderingThread) {
  const auto isRunning = [] {
    return std::pair(engine::director().isAnimating(), RuvoAudio::isBackgroundMusicPlaying());
  };
  app.skipSplash();
  RuvoAudio::playMainTheme();
  callBack("RavorodoVarivov", "onAppPaused");
  // Nothing has changed yet: the pause waits for the next step.
  EXPECT_EQ(isRunning(), std::pair(true, true));
  app.step();
  EXPECT_EQ(isRunning(), std::pair(false, false));
  callBack("RavorodoVarivov", "onAppResumed");
  app.step();
  EXPECT_EQ(isRunning(), std::pair(true, true));

  // The delegate resumes only the music that it paused itself.
  callBack("RavorodoVarivov", "onAppPaused");
  app.step();
  app.foreground();
  EXPECT_EQ(isRunning(), std::pair(true, false));
}

TEST_F(Callbacks, ACopiedScreenshotIsAnnouncedAsReceived) {
  app.recorder().takeEvents();
  // The percent sign shows that the text is not taken for a format, and the emoji that it survives
  // JNI's modified UTF-8.
  callBack("RavorodoVarivov", "onCopyFileToSDSuccess", "100%s 🐘");
  app.step();
  using harness::Event;
  using testing::Field;
  EXPECT_THAT(app.recorder().events(),
              testing::Contains(AllOf(Field(&Event::subject, "100%s 🐘"),
                                      Field(&Event::detail, "Screenshot Captured"))));
}

}  // namespace
}  // namespace kobumi::test
