// A fixture with a real Java virtual machine under -Xcheck:jni, in which a recording Java part has
// loaded libkobumi.so. Any complaint of the machine fails the test. The test program's own
// engine::callJava reaches the same Java part.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace kobumi::test {

class JvmTest : public testing::Test {
 protected:
  static constexpr const char* kProbe = "probe/Probe";

  void SetUp() override;
  void TearDown() override;

  // The recorded calls since the last time, as "com/a/Class.method[first, second]". Every recording
  // method answers true, 42, 1.5 or "jawaban".
  static std::string takeCalls();

  // A function of the loaded library.
  static void* exported(const std::string& name);

  // Has a native method of the Java part run `function` in place of the library's.
  static void bindNative(const std::string& classPath, std::string method, std::string signature,
                         void* function);
};

}  // namespace kobumi::test
