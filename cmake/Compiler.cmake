set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Content tables leave out the fields that keep their defaults, and GCC 12 sees overlapping copies
# in plain string concatenation.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers -Wno-restrict)
# Without fused multiply-add, a seed plays the same on every processor.
add_compile_options(-ffp-contract=off)

set(KOBUMI_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")
if(KOBUMI_SANITIZERS)
  add_compile_options(-fsanitize=${KOBUMI_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=${KOBUMI_SANITIZERS})
  set(isProgram $<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>)
  add_library(kobumi_sanitized INTERFACE)
  target_sources(kobumi_sanitized INTERFACE
                 $<${isProgram}:${CMAKE_CURRENT_LIST_DIR}/KeepLibrariesLoaded.cpp>)
  link_libraries(kobumi_sanitized)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
