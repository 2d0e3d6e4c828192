#include "engine/java/JniJavaPart.h"

#include <algorithm>
#include <vector>

#include "engine/Handle.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Releases every local reference that is made during its lifetime.
class LocalFrame {
 public:
  explicit LocalFrame(JNIEnv& env) : env_(env), pushed_(env.PushLocalFrame(kCapacity) == JNI_OK) {}
  ~LocalFrame() {
    if (pushed_) env_.PopLocalFrame(nullptr);
  }
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;

 private:
  static constexpr jint kCapacity = 64;

  JNIEnv& env_;
  bool pushed_;
};

void detachThread(JavaVM* vm) { vm->DetachCurrentThread(); }

// A thread that is attached here is detached when it ends.
JNIEnv* threadEnv(JavaVM& vm) {
  void* env = nullptr;
  if (vm.GetEnv(&env, kJniVersion) == JNI_EDETACHED &&
      vm.AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK) {
    thread_local Handle<JavaVM, detachThread> attachment;
    if (!attachment) attachment.reset(&vm);
  }
  return static_cast<JNIEnv*>(env);
}

bool hasException(JNIEnv& env) { return env.ExceptionCheck() == JNI_TRUE; }

// Whether a step failed with a Java exception, which is cleared.
bool clearException(JNIEnv& env) {
  const bool pending = hasException(env);
  env.ExceptionClear();
  return pending;
}

// Calls an instance method that gives an object. Does nothing once an exception is pending, so that
// calls can be chained and checked once.
template <class... Objects>
jobject invoke(JNIEnv& env, jobject object, const char* name, const char* signature,
               Objects... arguments) {
  if (hasException(env) || object == nullptr) return nullptr;
  jmethodID method = env.GetMethodID(env.GetObjectClass(object), name, signature);
  jobject result = env.CallObjectMethod(object, method, arguments...);
  return hasException(env) ? nullptr : result;
}

jobject toJavaString(JNIEnv& env, std::string_view text) {
  if (hasException(env)) return nullptr;
  jbyteArray bytes = toJavaBytes(env, text);
  jstring charset = bytes != nullptr ? env.NewStringUTF("UTF-8") : nullptr;
  if (charset == nullptr) return nullptr;
  jclass type = env.GetObjectClass(charset);
  return env.NewObject(type, env.GetMethodID(type, "<init>", "([BLjava/lang/String;)V"), bytes,
                       charset);
}

jobject appClassLoader(JNIEnv& env, const std::string& appClassPath) {
  jclass appClass = env.FindClass(appClassPath.c_str());
  if (!clearException(env)) {
    return invoke(env, appClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
  }
  jclass thread = env.FindClass("java/lang/Thread");
  jobject current = env.CallStaticObjectMethod(
      thread, env.GetStaticMethodID(thread, "currentThread", "()Ljava/lang/Thread;"));
  return invoke(env, current, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
}

jclass findClass(JNIEnv& env, jobject loader, const std::string& classPath) {
  std::string name = classPath;
  std::ranges::replace(name, '/', '.');
  jobject type = invoke(env, loader, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;",
                        toJavaString(env, name));
  if (clearException(env) || type == nullptr) {
    log("Classloader failed to find class of ", classPath);
    log("Failed to find class ", classPath);
  }
  return static_cast<jclass>(type);
}

jmethodID findMethod(JNIEnv& env, jclass type, const JavaMethod& method) {
  jmethodID id = env.GetStaticMethodID(type, method.name.c_str(), method.signature.c_str());
  if (clearException(env)) log("Failed to find static method id of ", method.name);
  return id;
}

jvalue toJni(JNIEnv& env, const JavaValue& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return {.z = static_cast<jboolean>(*flag)};
  if (const auto* number = std::get_if<int>(&value)) return {.i = *number};
  return {.l = toJavaString(env, std::get<std::string>(value))};
}

// The result means nothing when an exception is pending afterwards.
JavaValue call(JNIEnv& env, jclass type, jmethodID id, char resultCode,
               std::span<const JavaValue> arguments) {
  std::vector<jvalue> values;
  for (const JavaValue& argument : arguments) values.push_back(toJni(env, argument));
  if (hasException(env)) return {};
  switch (resultCode) {
    case 'V':
      env.CallStaticVoidMethodA(type, id, values.data());
      return {};
    case 'Z':
      return env.CallStaticBooleanMethodA(type, id, values.data()) == JNI_TRUE;
    case 'I':
      return env.CallStaticIntMethodA(type, id, values.data());
    case 'F':
      return env.CallStaticFloatMethodA(type, id, values.data());
    default:
      return fromJava(env,
                      static_cast<jstring>(env.CallStaticObjectMethodA(type, id, values.data())));
  }
}

void logException(JNIEnv& env, const JavaMethod& method) {
  jthrowable thrown = env.ExceptionOccurred();
  env.ExceptionClear();
  jobject description = invoke(env, thrown, "toString", "()Ljava/lang/String;");
  log("Java exception in ", method.classPath, ".", method.name, ": ",
      fromJava(env, static_cast<jstring>(description)));
  env.ExceptionClear();
}

}  // namespace

JniJavaPart::JniJavaPart(JavaVM& vm, const std::string& appClassPath) : vm_(vm) {
  if (JNIEnv* env = threadEnv(vm)) {
    const LocalFrame frame(*env);
    jobject loader = appClassLoader(*env, appClassPath);
    if (!clearException(*env)) classLoader_ = env->NewGlobalRef(loader);
  }
}

std::optional<JavaValue> JniJavaPart::callStatic(const JavaMethod& method,
                                                 std::span<const JavaValue> arguments) {
  JNIEnv* env = threadEnv(vm_);
  if (env == nullptr) {
    logUnreachableJava(method);
    return std::nullopt;
  }
  const LocalFrame frame(*env);
  jclass type = findClass(*env, classLoader_, method.classPath);
  jmethodID id = type != nullptr ? findMethod(*env, type, method) : nullptr;
  if (id == nullptr) {
    logMissingJavaMethod(method);
    return std::nullopt;
  }
  JavaValue result = call(*env, type, id, method.signature.back(), arguments);
  if (!hasException(*env)) return result;
  logException(*env, method);
  return std::nullopt;
}

std::string fromJava(JNIEnv& env, jstring text) {
  if (hasException(env)) return {};
  const LocalFrame frame(env);
  jobject bytes =
      invoke(env, text, "getBytes", "(Ljava/lang/String;)[B", toJavaString(env, "UTF-8"));
  return fromJava(env, static_cast<jbyteArray>(bytes));
}

std::string fromJava(JNIEnv& env, jbyteArray bytes) {
  if (bytes == nullptr) return {};
  const jsize length = env.GetArrayLength(bytes);
  std::string text(static_cast<std::size_t>(length), '\0');
  env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(text.data()));
  return text;
}

jbyteArray toJavaBytes(JNIEnv& env, std::string_view bytes) {
  const auto length = static_cast<jsize>(bytes.size());
  jbyteArray array = env.NewByteArray(length);
  if (array != nullptr) {
    env.SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes.data()));
  }
  return array;
}

}  // namespace engine
