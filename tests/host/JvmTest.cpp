/*
 * Builds a Java part from the boundary's tables, starts one Java machine for the process and has
 * it load the library, all in the first test's SetUp. Each test then gets callJava pointed at the
 * probe and an empty record of calls. What the machine prints meanwhile gathers in one string,
 * which TearDown checks and empties.
 */
#include "host/JvmTest.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/Log.h"
#include "engine/java/JavaCall.h"
#include "engine/java/JniJavaPart.h"
#include "harness/App.h"
#include "host/Boundary.h"
#include "launcher/JavaMachine.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace kobumi::test {
namespace {

using engine::concat;

const std::string kLibrary = harness::builtPath("libkobumi.so");

struct JavaType {
  std::string_view name;
  std::string_view answer;
};

// Keyed by the single letter that a boundary signature has for a type. S is a String here, where
// JNI's own signatures mean a short by it; a letter not listed makes at() throw.
const std::map<char, JavaType> kTypes{
    {'V', {"void", ""}},      {'Z', {"boolean", "true"}},       {'I', {"int", "42"}},
    {'F', {"float", "1.5f"}}, {'S', {"String", "\"jawaban\""}},
};

// A member of the recording Java part: a native method, or one that records its call.
std::string declare(const std::string& classPath, std::string_view method,
                    std::string_view signature, bool isNative) {
  std::string parameters;
  std::string arguments;
  // Starts past the opening bracket, with one letter a parameter: "(IS)Z" gives the parameters
  // "int a1, String a2" and the arguments ", a1, a2".
  for (std::size_t i = 1; signature[i] != ')'; ++i) {
    parameters += concat(i > 1 ? ", " : "", kTypes.at(signature[i]).name, " a", i);
    arguments += concat(", a", i);
  }
  const JavaType& result = kTypes.at(signature.back());
  const std::string head = concat(result.name, " ", method, "(", parameters, ")");
  if (isNative) return concat("public static native ", head, ";");
  // For void the answer is empty, which leaves a plain "return ;".
  return concat("public static ", head, " { probe.Probe.record(\"", classPath, ".", method, "\"",
                arguments, "); return ", result.answer, "; }");
}

// Writes the Java part that the boundary asks for into the folder, and compiles it to "app".
void buildJavaPart(const std::filesystem::path& folder) {
  // A set for each class, as Java takes a member that two rows share only once.
  std::map<std::string, std::set<std::string>> classes;
  const auto add = [&classes](const auto& row, bool isNative) {
    const std::string path = classPathOf(row.javaClass);
    classes[path].insert(declare(path, row.method, row.signature, isNative));
  };
  for (const PlainExport& row : kPlainExports) add(row, false);
  for (const Callback& row : kCallbacks) add(row, true);

  Command javac{KOBUMI_JAVAC, "-J-XX:TieredStopAtLevel=1",    "-J-XX:+UseSerialGC",         "-d",
                "app",        KOBUMI_TEST_JAVA "/Probe.java", KOBUMI_TEST_JAVA "/Boot.java"};
  for (const auto& [path, members] : classes) {
    const std::filesystem::path file = path + ".java";
    std::string package = file.parent_path();
    std::ranges::replace(package, '/', '.');
    std::filesystem::create_directories(folder / file.parent_path());
    std::ofstream source(folder / file);
    source << "package " << package << "; public class " << file.stem().string() << " {\n";
    for (const std::string& member : members) source << member << '\n';
    source << "}\n";
    javac.push_back(file);
  }
  outputOf(javac, folder);
  // The machine's class path is the folder itself, so its system loader finds Boot there but not
  // the classes under app, whose path Boot is given.
  std::filesystem::rename(folder / "app/Boot.class", folder / "Boot.class");
}

std::string complaints;

// Stands in for the machine's vfprintf: what it prints still goes to stdout, cut at 1023
// characters, and is also kept to fail the running test.
jint noteComplaint(std::FILE*, const char* format, va_list arguments) {
  std::array<char, 1024> text{};
  const int length = std::vsnprintf(text.data(), text.size(), format, arguments);
  std::fputs(text.data(), stdout);
  complaints += text.data();
  return length;
}

const host::JavaMachine& startMachine() {
  // Static, and made before the machine, so that the folder outlasts it.
  static const TempFolder temporary;
  const std::string& folder = temporary.path();
  buildJavaPart(folder);
  static const host::JavaMachine machine({{"vfprintf", reinterpret_cast<void*>(noteComplaint)},
                                          {"-Xcheck:jni"},
                                          {"-Djava.class.path=" + folder}});
  engine::JniJavaPart boot(machine.vm(), "Boot");
  const std::array<engine::JavaValue, 2> paths{folder + "/app/", kLibrary};
  if (!boot.callStatic({"Boot", "start", "(Ljava/lang/String;Ljava/lang/String;)V"}, paths)) {
    throw std::runtime_error("the library did not load");
  }
  return machine;
}

// A process gets only one.
const host::JavaMachine& theMachine() {
  static const host::JavaMachine& machine = startMachine();
  return machine;
}

}  // namespace

void JvmTest::SetUp() {
  // The system's loader cannot see the probe, so this Java part goes by
  // the thread's context loader, whereas the library's goes by its app class.
  static engine::JniJavaPart javaPart(theMachine().vm(), kProbe);
  engine::setJavaPart(&javaPart);
  takeCalls();
}

void JvmTest::TearDown() {
  engine::setJavaPart(nullptr);
  // Emptied as it is checked, so that one test's complaint does not fail the next.
  EXPECT_EQ(std::exchange(complaints, ""), "");
}

std::string JvmTest::takeCalls() { return engine::callJava<std::string>(kProbe, "takeCalls"); }

void* JvmTest::exported(const std::string& name) {
  // RTLD_NOLOAD takes the copy that the machine has loaded already and never loads one, so SetUp
  // must have run.
  void* function = ::dlsym(::dlopen(kLibrary.c_str(), RTLD_NOW | RTLD_NOLOAD), name.c_str());
  if (function == nullptr) throw std::runtime_error(name + " is not exported");
  return function;
}

// Goes through Boot's find, as FindClass on this thread would not see the app's classes. The texts
// are taken by value because JNINativeMethod wants writable characters, and the local frame frees
// the references made here.
void JvmTest::bindNative(const std::string& classPath, std::string method, std::string signature,
                         void* function) {
  JNIEnv& env = theMachine().env();
  ASSERT_EQ(env.PushLocalFrame(4), JNI_OK);
  const jclass boot = env.FindClass("Boot");
  const jmethodID find =
      env.GetStaticMethodID(boot, "find", "(Ljava/lang/String;)Ljava/lang/Class;");
  const jobject type = env.CallStaticObjectMethod(boot, find, env.NewStringUTF(classPath.c_str()));
  ASSERT_FALSE(env.ExceptionCheck());
  const JNINativeMethod native{method.data(), signature.data(), function};
  EXPECT_EQ(env.RegisterNatives(static_cast<jclass>(type), &native, 1), JNI_OK);
  env.PopLocalFrame(nullptr);
}

}  // namespace kobumi::test
