/*
 * Starts the machine with the jar on its class path and the options as system properties, then
 * calls the Java host's static method, which runs the app. A null result means it ended well, and
 * a string is the reason it did not. That string and a Java exception both leave here as
 * std::runtime_error.
 */
#include "launcher/JavaHost.h"

#include <stdexcept>

#include "BuildSettings.h"
#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/java/JniJavaPart.h"
#include "launcher/JavaMachine.h"

namespace kobumi::host {
namespace {

// For example, "kobumi.tablet" and "true" become "-Dkobumi.tablet=true".
JavaMachine::Option property(std::string_view name, std::string_view value) {
  return {engine::concat("-D", name, "=", value)};
}

}  // namespace

JavaMachine startJava(const std::string& home, const Options& options) {
  return JavaMachine({
      property("java.class.path", home + "/kobumi-host.jar"),
      property("kobumi.library", home + "/libkobumi.so"),
      property("kobumi.lowEnd", options.lowEnd ? "true" : "false"),
      property("kobumi.tablet", options.tablet ? "true" : "false"),
      property("kobumi.mailUrl", settings::kMailUrl),
      property("kobumi.ratingUrl", settings::kRatingUrl),
  });
}

void runInJava(const std::string& home, const engine::Files& files, const Options& options) {
  const std::string jar = home + "/kobumi-host.jar";
  // Ends the machine when this function is left, also by a throw, so neither env nor a reference
  // got from it may outlive this scope.
  const JavaMachine machine = startJava(home, options);
  JNIEnv& env = machine.env();
  // A Java exception only stays pending while the C++ code runs on, and most JNI calls are
  // forbidden until it is cleared.
  const auto check = [&env, &jar] {
    if (!env.ExceptionCheck()) return;
    env.ExceptionClear();
    throw std::runtime_error("cannot run " + jar);
  };

  jclass host = env.FindClass("com/ruvokarya/kobumi/DesktopHost");
  check();
  // The descriptor must match the Java method exactly: two byte arrays, two ints and a boolean in,
  // a String out.
  jmethodID run = env.GetStaticMethodID(host, "run", "([B[BIIZ)Ljava/lang/String;");
  check();
  jobject failure =
      env.CallStaticObjectMethod(host, run, engine::toJavaBytes(env, files.fullPath("")),
                                 engine::toJavaBytes(env, files.writablePath()), options.width,
                                 options.height, options.fullscreen ? JNI_TRUE : JNI_FALSE);
  check();
  if (failure != nullptr) {
    throw std::runtime_error(engine::fromJava(env, static_cast<jstring>(failure)));
  }
}

}  // namespace kobumi::host
