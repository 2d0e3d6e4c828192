// The app's Java part, as the engine sees it: something that answers static calls.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

namespace engine {

// Texts are UTF-8; std::monostate stands for void.
using JavaValue = std::variant<std::monostate, bool, int, float, std::string>;

struct JavaMethod {
  std::string classPath;
  std::string name;
  std::string signature;
};

class JavaPart {
 public:
  virtual ~JavaPart() = default;

  // Gives nothing, and logs why, when the method is missing or throws. Any thread may call this.
  virtual std::optional<JavaValue> callStatic(const JavaMethod& method,
                                              std::span<const JavaValue> arguments) = 0;
};

// Names the Java part that every call goes to from now on; it may be null.
void setJavaPart(JavaPart* part);

// The line that ends the report of every failed look-up.
void logMissingJavaMethod(const JavaMethod& method);

// The whole report of a call from a thread that has no Java to turn to.
void logUnreachableJava(const JavaMethod& method);

}  // namespace engine
