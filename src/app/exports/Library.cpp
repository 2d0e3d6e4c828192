// How the library comes to life: the load hook, and the entry by which the desktop host runs it.
#include <jni.h>

#include <exception>
#include <memory>
#include <optional>

#include "BuildSettings.h"
#include "app/AppDelegate.h"
#include "engine/Log.h"
#include "engine/java/JniJavaPart.h"
#include "engine/sdl/Desktop.h"
#include "runtime/JavaClasses.h"

namespace kobumi {
namespace {

// Empty until the library is loaded, because it needs the machine that JNI_OnLoad receives. The
// engine is given its address, so it has to stay in place.
std::optional<engine::JniJavaPart> javaPart;
// Made as the library loads, and used later by runEngine.
std::unique_ptr<AppDelegate> appDelegate;

// The app-init hook.
void appInit() {
  engine::log("D/main: appInit");
  appDelegate = std::make_unique<AppDelegate>();
}

}  // namespace

extern "C" {

// The machine calls this while it loads the library, before any native method can run. The Java
// part is set first, so that it is there for whatever the delegate's construction sets going.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  engine::setJavaPart(&javaPart.emplace(*vm, std::string(java::kDevice)));
  appInit();
  // The load fails if the machine does not support the version returned.
  return engine::kJniVersion;
}

JNIEXPORT void Java_com_ruvokarya_kobumi_DesktopHost_runEngine(JNIEnv* env, jclass,
                                                               jbyteArray assets, jbyteArray data,
                                                               jint width, jint height,
                                                               jboolean fullscreen) {
  try {
    engine::runOnDesktop(
        *appDelegate, {.engine = {.assetsFolder = engine::fromJava(*env, assets),
                                  .writableFolder = engine::fromJava(*env, data),
                                  .appVersion = std::string(settings::kVersion),
                                  .frame = {static_cast<float>(width), static_cast<float>(height)}},
                       .fullscreen = fullscreen == JNI_TRUE});
  } catch (const std::exception& error) {
    // A C++ exception must not pass through Java's frames. ThrowNew only marks a Java one as
    // pending, and it is raised once this function has returned.
    env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), error.what());
  }
}

}  // extern "C"

}  // namespace kobumi
