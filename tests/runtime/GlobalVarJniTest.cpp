/*
 * Checks which platform calls stay native and which reach Java: the social pages and the version
 * leave no Java event, while texts for a screenshot copy and a loading dialog arrive in the order
 * given.
 */
#include "runtime/GlobalVarJni.h"

#include "BuildSettings.h"
#include "support/AppTest.h"

namespace kobumi::harness {
namespace {

using testing::ElementsAre;
using Platform = AppTest;

TEST_F(Platform, TheSocialPagesOpenOutsideTheAppWithoutJava) {
  launch();
  forgetEvents();
  GlobalVarJni::jniShowFB();
  GlobalVarJni::jniShowInstagram();
  GlobalVarJni::jniShowTwitter();
  GlobalVarJni::jniShowGooglePlus();
  EXPECT_THAT(subjects(Event::Kind::Url),
              ElementsAre(settings::kFacebookUrl, settings::kInstagramUrl, settings::kTwitterUrl,
                          settings::kGooglePlusUrl));
  EXPECT_EQ(GlobalVarJni::jniGetVersion(), settings::kVersion);
  EXPECT_THAT(events(Event::Kind::Java), testing::IsEmpty());
}

TEST_F(Platform, TextsReachJavaInTheirOrder) {
  launch();
  forgetEvents();
  GlobalVarJni::jniCopyScreenshot("foto.png");
  GlobalVarJni::jniShowLoadingDialog("judul", "isi");
  // The one file name given becomes two arguments, first the full path inside the data folder and
  // then the bare name.
  EXPECT_THAT(javaCalls(), ElementsAre("RavorodoVarivov.copyFileToSD(" + options.dataDir +
                                           "/foto.png, foto.png)",
                                       "RavorodoVarivov.showLoadingDialog(judul, isi)"));
}

}  // namespace
}  // namespace kobumi::harness
