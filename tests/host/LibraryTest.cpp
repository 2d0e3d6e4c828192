/*
 * Checks a built shared library from both sides: its dynamic symbols must be exactly the expected
 * ones, and calling a plain export must lead to one call in Java. The boundary's own tables drive
 * both tests. A signature string picks from kForms how the export is called, what it must return
 * and which arguments Java must have received.
 */
#include <gmock/gmock.h>

#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <thread>

#include "engine/Log.h"
#include "harness/App.h"
#include "host/Boundary.h"
#include "host/JvmTest.h"
#include "support/Process.h"

namespace kobumi::test {
namespace {

using engine::concat;
using Library = JvmTest;

template <class Result = void, class... Arguments>
Result call(void* function, Arguments... arguments) {
  // The cast takes the parameter types from the arguments as deduced, so a literal goes as const
  // char*; only the result has to be named.
  return reinterpret_cast<Result (*)(Arguments...)>(function)(arguments...);
}

// How a function of one signature is called and its answer checked, and what Java must receive.
struct Form {
  std::function<void(void*)> call;
  std::string_view received = "[]";
};

const std::map<std::string_view, Form> kForms{
    {"()V", {[](void* f) { call(f); }}},
    {"()Z", {[](void* f) { EXPECT_TRUE(call<bool>(f)); }}},
    {"()I", {[](void* f) { EXPECT_EQ(call<int>(f), 42); }}},
    {"()F", {[](void* f) { EXPECT_EQ(call<double>(f), 1.5); }}},
    {"()S", {[](void* f) { EXPECT_EQ(call<std::string>(f), "jawaban"); }}},
    {"(Z)V", {[](void* f) { call(f, true); }, "[true]"}},
    {"(S)V", {[](void* f) { call(f, "satu"); }, "[satu]"}},
    {"(S)Z", {[](void* f) { EXPECT_TRUE(call<bool>(f, "satu")); }, "[satu]"}},
    {"(S)I", {[](void* f) { EXPECT_EQ(call<int>(f, "satu"), 42); }, "[satu]"}},
    {"(S)S", {[](void* f) { EXPECT_EQ(call<std::string>(f, "satu"), "jawaban"); }, "[satu]"}},
    {"(SI)V", {[](void* f) { call(f, "satu", 2); }, "[satu, 2]"}},
    {"(IS)V", {[](void* f) { call(f, 1, "dua"); }, "[1, dua]"}},
    {"(SS)V", {[](void* f) { call(f, "satu", "dua"); }, "[satu, dua]"}},
    {"(ISS)V", {[](void* f) { call(f, 1, "dua", "tiga"); }, "[1, dua, tiga]"}},
};

TEST(LibrarySymbols, AreExactlyTheBoundary) {
  std::vector<std::string> expected{"JNI_OnLoad",
                                    "Java_com_ruvokarya_kobumi_DesktopHost_runEngine"};
  for (const PlainExport& function : kPlainExports) expected.emplace_back(function.name);
  for (const Callback& callback : kCallbacks) expected.push_back(symbolOf(callback));
  // Symbols hold no white space, so reading word by word gives one name each. A missing symbol
  // fails the comparison as much as an extra one.
  std::istringstream names(outputOf(
      {"nm", "--dynamic", "--defined-only", "--just-symbols", harness::builtPath("libkobumi.so")}));
  EXPECT_THAT(std::vector<std::string>(std::istream_iterator<std::string>(names), {}),
              testing::UnorderedElementsAreArray(expected));
}

TEST_F(Library, EachPlainFunctionMakesItsOneJavaCall) {
  for (const PlainExport& function : kPlainExports) {
    SCOPED_TRACE(function.name);
    // A signature without a form makes at() throw, so a new kind of export fails here and is not
    // passed over.
    const Form& form = kForms.at(function.signature);
    // From a thread that Java has never seen, which has no way to the app's classes of its own.
    std::thread(form.call, exported(std::string(function.name))).join();
    EXPECT_EQ(takeCalls(),
              concat(classPathOf(function.javaClass), ".", function.method, form.received));
  }
}

}  // namespace
}  // namespace kobumi::test
