// Static calls into the app's Java part: callJava<bool>("com/example/Device", "isTablet").
//
// The signature is derived from the argument and result types: texts, int and bool go in; void,
// bool, int, float and std::string come back. Nothing is cached between calls. When the method is
// missing or throws, the reason is logged and the result is false, 0 or empty.
#pragma once

#include <array>
#include <string_view>
#include <type_traits>

#include "engine/java/JavaPart.h"

namespace engine {
namespace detail {

inline JavaValue toJava(bool value) { return value; }
inline JavaValue toJava(int value) { return value; }
inline JavaValue toJava(std::string_view text) { return std::string(text); }
inline JavaValue toJava(const char* text) { return std::string(text != nullptr ? text : ""); }

// Gives a value of the same type as `fallback`.
JavaValue callJava(std::string_view classPath, std::string_view method,
                   std::span<const JavaValue> arguments, const JavaValue& fallback);

}  // namespace detail

template <class Result = void, class... Arguments>
Result callJava(std::string_view classPath, std::string_view method,
                const Arguments&... arguments) {
  const std::array<JavaValue, sizeof...(Arguments)> values{detail::toJava(arguments)...};
  if constexpr (std::is_void_v<Result>) {
    detail::callJava(classPath, method, values, std::monostate{});
  } else {
    return std::get<Result>(detail::callJava(classPath, method, values, Result{}));
  }
}

}  // namespace engine
