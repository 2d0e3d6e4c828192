// The native methods by which the Java part reports to the app, from any of its threads.
#include <jni.h>

#include "engine/java/JniJavaPart.h"
#include "promo/RuvoAdsListener.h"
#include "runtime/RavorodoVarivovListener.h"

namespace kobumi {
extern "C" {

// The machine finds a native method by its exported name, made of the package, class and method,
// so renaming either side alone breaks the call when it is first made. The C linkage keeps the
// enclosing namespace out of that name. A jclass parameter marks a static Java method, and a
// jobject an instance method.
JNIEXPORT void Java_com_ruvokarya_wrapper_RavorodoVarivov_onCopyFileToSDSuccess(JNIEnv* env, jclass,
                                                                                jstring text) {
  // Both env and the text are valid only on this thread and until this function returns, so the
  // text is converted here before it goes on.
  RavorodoVarivovListener::onCopyFileToSDSuccess(engine::fromJava(*env, text));
}
// This and the next take nothing from Java: the call itself is the whole message.
JNIEXPORT void Java_com_ruvokarya_wrapper_RavorodoVarivov_onAppPaused(JNIEnv*, jclass) {
  RavorodoVarivovListener::onAppPaused();
}
JNIEXPORT void Java_com_ruvokarya_wrapper_RavorodoVarivov_onAppResumed(JNIEnv*, jclass) {
  RavorodoVarivovListener::onAppResumed();
}

// Six wrapper classes report a shown interstitial, and all end in the same listener call. The
// listener is not told which of them it was, and the wrapper object is left unused.
JNIEXPORT void Java_com_ruvokarya_library_AdMobInterstitialAdsWrapper_onInterstitialShown(JNIEnv*,
                                                                                          jobject) {
  RuvoAdsListener::onInterstitialShown();
}
// This class has its own name in the Java method as well, so the symbol differs in form from its
// neighbours and must keep it.
JNIEXPORT void Java_com_ruvokarya_library_AmazonInterstitialAdsWrapper_onAmazonInterstitialShown(
    JNIEnv*, jobject) {
  RuvoAdsListener::onInterstitialShown();
}
JNIEXPORT void Java_com_ruvokarya_library_ChartboostWrapper_onInterstitialShown(JNIEnv*, jobject) {
  RuvoAdsListener::onInterstitialShown();
}
JNIEXPORT void Java_com_ruvokarya_library_InmobiInterstitialAdsWrapper_onInterstitialShown(
    JNIEnv*, jobject) {
  RuvoAdsListener::onInterstitialShown();
}
JNIEXPORT void Java_com_ruvokarya_library_KidozInterstitialAdsWrapper_onInterstitialShown(JNIEnv*,
                                                                                          jobject) {
  RuvoAdsListener::onInterstitialShown();
}
JNIEXPORT void Java_com_ruvokarya_library_VmaxInterstitialWrapper_onInterstitialShown(JNIEnv*,
                                                                                      jobject) {
  RuvoAdsListener::onInterstitialShown();
}

// The same six classes report the dismissal, so a wrapper added above needs its counterpart here,
// or the listener would hear of an interstitial that never closes.
JNIEXPORT void Java_com_ruvokarya_library_AdMobInterstitialAdsWrapper_onInterstitialDismissed(
    JNIEnv*, jobject) {
  RuvoAdsListener::onInterstitialDismissed();
}
// As with the shown report, the method's name repeats the class's own prefix.
JNIEXPORT void
Java_com_ruvokarya_library_AmazonInterstitialAdsWrapper_onAmazonInterstitialDismissed(JNIEnv*,
                                                                                      jobject) {
  RuvoAdsListener::onInterstitialDismissed();
}
JNIEXPORT void Java_com_ruvokarya_library_ChartboostWrapper_onInterstitialDismissed(JNIEnv*,
                                                                                    jobject) {
  RuvoAdsListener::onInterstitialDismissed();
}
JNIEXPORT void Java_com_ruvokarya_library_InmobiInterstitialAdsWrapper_onInterstitialDismissed(
    JNIEnv*, jobject) {
  RuvoAdsListener::onInterstitialDismissed();
}
JNIEXPORT void Java_com_ruvokarya_library_KidozInterstitialAdsWrapper_onInterstitialDismissed(
    JNIEnv*, jobject) {
  RuvoAdsListener::onInterstitialDismissed();
}
JNIEXPORT void Java_com_ruvokarya_library_VmaxInterstitialWrapper_onInterstitialDismissed(JNIEnv*,
                                                                                          jobject) {
  RuvoAdsListener::onInterstitialDismissed();
}

// Banners come from three classes, again without telling the listener which. Each has one function
// for success and one for failure.
JNIEXPORT void Java_com_ruvokarya_library_AdMobBannerWrapper_onBannerLoaded(JNIEnv*, jobject) {
  RuvoAdsListener::onBannerLoaded();
}
JNIEXPORT void Java_com_ruvokarya_library_InmobiBannerAdsWrapper_onBannerLoaded(JNIEnv*, jobject) {
  RuvoAdsListener::onBannerLoaded();
}
JNIEXPORT void Java_com_ruvokarya_library_KidozBannerWrapper_onBannerLoaded(JNIEnv*, jobject) {
  RuvoAdsListener::onBannerLoaded();
}

// Java says "not loaded" where the listener says "failed to load"; the exported name has to follow
// Java's wording.
JNIEXPORT void Java_com_ruvokarya_library_AdMobBannerWrapper_onBannerNotLoaded(JNIEnv*, jobject) {
  RuvoAdsListener::onBannerFailedToLoad();
}
JNIEXPORT void Java_com_ruvokarya_library_InmobiBannerAdsWrapper_onBannerNotLoaded(JNIEnv*,
                                                                                   jobject) {
  RuvoAdsListener::onBannerFailedToLoad();
}
JNIEXPORT void Java_com_ruvokarya_library_KidozBannerWrapper_onBannerNotLoaded(JNIEnv*, jobject) {
  RuvoAdsListener::onBannerFailedToLoad();
}

}  // extern "C"
}  // namespace kobumi
