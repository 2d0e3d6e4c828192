# kobumi_sources(<variable> <folder>): every C++ source below the folder.
function(kobumi_sources variable folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# kobumi_library(<folder> <dependency>...): the static library kobumi_<folder>, whose headers are
# included as "<folder>/Name.h". What lies in exports/ belongs to libkobumi.so alone.
function(kobumi_library folder)
  kobumi_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  list(FILTER sources EXCLUDE REGEX "/${folder}/exports/")
  add_library(kobumi_${folder} STATIC ${sources})
  target_include_directories(kobumi_${folder} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(kobumi_${folder} PUBLIC ${ARGN})
endfunction()
