// The Java part as it lives in a real virtual machine, reached through JNI. Every call looks its
// class and method up afresh, attaches the calling thread if need be, and leaves behind neither a
// local reference nor a pending exception.
#pragma once

#include <jni.h>

#include <string>

#include "engine/java/JavaPart.h"

namespace engine {

inline constexpr jint kJniVersion = JNI_VERSION_1_6;

class JniJavaPart final : public JavaPart {
 public:
  // Remembers the app's class loader, which threads of our own could not find later: that of
  // `appClassPath`, or without that class the calling thread's context loader.
  JniJavaPart(JavaVM& vm, const std::string& appClassPath);

  std::optional<JavaValue> callStatic(const JavaMethod& method,
                                      std::span<const JavaValue> arguments) override;

 private:
  JavaVM& vm_;
  // A global reference that is never released: the library lives no longer than its loader, and the
  // machine may be gone before static objects are.
  jobject classLoader_ = nullptr;
};

// True UTF-8, unlike JNI's own conversion. Null gives an empty text, as does a failure, which
// leaves its Java exception pending.
std::string fromJava(JNIEnv& env, jstring text);
std::string fromJava(JNIEnv& env, jbyteArray bytes);

// Null, with a Java exception pending, when memory runs out.
jbyteArray toJavaBytes(JNIEnv& env, std::string_view bytes);

}  // namespace engine
