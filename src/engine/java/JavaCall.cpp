#include "engine/java/JavaCall.h"

#include <atomic>

#include "engine/Log.h"

namespace engine {
namespace {

std::atomic<JavaPart*> javaPart = nullptr;

std::string_view typeCode(const JavaValue& value) {
  // In the order of JavaValue's alternatives.
  constexpr std::array kCodes{"V", "Z", "I", "F", "Ljava/lang/String;"};
  static_assert(kCodes.size() == std::variant_size_v<JavaValue>);
  return kCodes[value.index()];
}

std::string signatureOf(std::span<const JavaValue> arguments, const JavaValue& result) {
  std::string codes;
  for (const JavaValue& argument : arguments) codes += typeCode(argument);
  return concat("(", codes, ")", typeCode(result));
}

}  // namespace

void setJavaPart(JavaPart* part) { javaPart = part; }

void logMissingJavaMethod(const JavaMethod& method) {
  log("Failed to find static java method. Class name: ", method.classPath,
      ", method name: ", method.name, ", signature: ", method.signature, " ");
}

void logUnreachableJava(const JavaMethod& method) {
  log("Failed to get JNIEnv");
  logMissingJavaMethod(method);
}

JavaValue detail::callJava(std::string_view classPath, std::string_view method,
                           std::span<const JavaValue> arguments, const JavaValue& fallback) {
  const JavaMethod wanted{std::string(classPath), std::string(method),
                          signatureOf(arguments, fallback)};
  JavaPart* const part = javaPart;
  if (part == nullptr) {
    logUnreachableJava(wanted);
    return fallback;
  }
  const std::optional<JavaValue> answer = part->callStatic(wanted, arguments);
  return answer && answer->index() == fallback.index() ? *answer : fallback;
}

}  // namespace engine
