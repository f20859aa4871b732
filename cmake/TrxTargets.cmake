# Helpers that keep each folder's CMakeLists.txt to a line or two: a target
# takes every source file of its folder, so adding a file needs no edit here.

# trx_outside_library(<name> [DEPS ...]): a stand-in as a shared library, so
# the host program and the module share one copy of its global state.
# Public headers live in include/, sources in src/.
function(trx_outside_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  if(NOT srcs)
    set(srcs ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${srcs} "")
  endif()
  add_library(${name} SHARED ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# A layer sees the module's headers only through include folders made for it:
# <root>/<folder> holds links to the headers it may include, so an include of a
# layer it does not depend on fails to build. trx_layer_headers(<target>
# <folder> [FILES ...]) gives <target> its own headers (all of <folder>, or the
# listed files only) as "<folder>/<file>".
function(trx_layer_headers target folder)
  cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/layer_include/${target})
  file(REMOVE_RECURSE ${root})
  if(ARG_FILES)
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(f ${ARG_FILES})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder}/${f} ${root}/${folder}/${f} SYMBOLIC)
    endforeach()
  else()
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# trx_module_layer(<name> [DEPS ...] [SOURCES ...] [HEADERS ...]): one folder
# of the module (or the listed sources and headers of it) as a static library.
# DEPS name the layers and stand-ins it includes, and nothing else. Symbols are
# hidden unless marked TRX_EXPORT, so only the exported entries leave the
# module's shared library.
function(trx_module_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES;HEADERS" ${ARGN})
  if(ARG_SOURCES)
    list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE srcs)
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT srcs)
    # A layer not written yet still links as an empty archive.
    set(srcs ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${srcs} "")
  endif()
  add_library(${name} STATIC ${srcs})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden
                                           VISIBILITY_INLINES_HIDDEN ON)
  # Unique symbols would pin the module in memory after the host frees it
  # (g++ only; clang makes none).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE -fno-gnu-unique)
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  trx_layer_headers(${name} ${folder} FILES ${ARG_HEADERS})
endfunction()

# trx_test(<name> [DEPS ...]): one test executable from every .cpp of the
# calling folder, registered with CTest.
function(trx_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  # Tests may reach every header of the tree.
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
    TRX_SOURCE_DIR="${PROJECT_SOURCE_DIR}" TRX_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # Names only: with pretty values CTest appends the parameter, printed as raw
  # bytes (pointers included) for a struct without PrintTo.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES ENVIRONMENT "TRX_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
