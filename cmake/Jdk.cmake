# One JDK provides jni.h (target kobumi_jni), which is all that libkobumi.so needs, and the compiler
# and virtual machine of the desktop host.

include(CMakeDependentOption)
cmake_dependent_option(KOBUMI_HOST "Build the desktop host" ON "NOT CMAKE_CROSSCOMPILING" OFF)

find_path(KOBUMI_JDK include/jni.h PATHS /usr/lib/jvm/default-java ENV JAVA_HOME
          DOC "The JDK's home folder" REQUIRED NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
add_library(kobumi_jni INTERFACE)
target_include_directories(kobumi_jni SYSTEM INTERFACE
                           ${KOBUMI_JDK}/include ${KOBUMI_JDK}/include/linux)
