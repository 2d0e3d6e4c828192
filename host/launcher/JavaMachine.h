// The process's Java virtual machine, attached to the thread that made it. A process gets one.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace kobumi::host {

class JavaMachine {
 public:
  struct Option {
    std::string text;
    // The function of an option such as "vfprintf".
    void* hook = nullptr;
  };

  // Throws std::runtime_error when the machine does not start.
  explicit JavaMachine(std::vector<Option> options);
  ~JavaMachine() { vm_->DestroyJavaVM(); }
  JavaMachine(const JavaMachine&) = delete;
  JavaMachine& operator=(const JavaMachine&) = delete;

  JavaVM& vm() const { return *vm_; }
  JNIEnv& env() const { return *static_cast<JNIEnv*>(env_); }

 private:
  JavaVM* vm_ = nullptr;
  void* env_ = nullptr;
};

}  // namespace kobumi::host
