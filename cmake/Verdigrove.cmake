# Each area of the code is one library whose sources are every .cpp under its folders,
# so adding a class never means editing a list.

function(vg_collect out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The standard headers nearly every source includes, precompiled (VERDIGROVE_PCH) once for all the
# libraries and once, with GoogleTest's, for all the test binaries: each in a target of its own that the
# others reuse, since they compile with the same flags. A target compiled with definitions of its own
# cannot reuse them (the compiler refuses the header: -Winvalid-pch).
set(VG_COMMON_HEADERS <algorithm> <functional> <map> <memory> <optional> <string> <string_view> <utility>
                      <vector>)

# The test binaries' own optimisation in the sanitized build (after the tree's, so it wins).
function(vg_test_flags name)
  if(VERDIGROVE_SANITIZE)
    separate_arguments(test_flags UNIX_COMMAND "${VERDIGROVE_SANITIZE_TEST_FLAGS}")
    target_compile_options(${name} PRIVATE ${test_flags})
  endif()
endfunction()

# NAME reuses the precompiled header of KIND (lib or tests), made on first use.
function(vg_use_pch name kind)
  if(NOT TARGET vg_pch_${kind})
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/vg_pch_${kind}.cpp CONTENT "// The unit that makes the ${kind}' precompiled header.\n")
    add_library(vg_pch_${kind} STATIC ${CMAKE_BINARY_DIR}/vg_pch_${kind}.cpp)
    if(kind STREQUAL "tests")
      vg_test_flags(vg_pch_${kind})
      target_link_libraries(vg_pch_${kind} PRIVATE GTest::gtest)
      target_precompile_headers(vg_pch_${kind} PRIVATE ${VG_COMMON_HEADERS} <gtest/gtest.h> <gmock/gmock.h>
                                ${CMAKE_SOURCE_DIR}/cmake/SourceDir.h)
    else()
      target_precompile_headers(vg_pch_${kind} PRIVATE ${VG_COMMON_HEADERS})
    endif()
  endif()
  target_precompile_headers(${name} REUSE_FROM vg_pch_${kind})
endfunction()

# VG_SOURCE_DIR, the source tree's folder (cmake/SourceDir.h), from one unit the build generates: no other
# compile depends on where the checkout lies, so the compiler cache carries from one clone to another.
configure_file(${CMAKE_SOURCE_DIR}/cmake/SourceDir.cpp.in ${CMAKE_BINARY_DIR}/vg_source_dir.cpp @ONLY)
add_library(vg_source_dir STATIC ${CMAKE_BINARY_DIR}/vg_source_dir.cpp)
target_include_directories(vg_source_dir PUBLIC ${CMAKE_SOURCE_DIR})

# Gives NAME the VG_SOURCE_DIR macro: its header on the command line, or in the precompiled header
# when NAME has one (a header included before the precompiled one would keep it from being used).
function(vg_use_source_dir name)
  target_link_libraries(${name} PRIVATE vg_source_dir)
  if(NOT ARGN STREQUAL "PCH")
    target_compile_options(${name} PRIVATE "SHELL:-include ${CMAKE_SOURCE_DIR}/cmake/SourceDir.h")
  endif()
endfunction()

function(vg_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  vg_collect(sources ${ARG_DIRS})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    if(VERDIGROVE_PCH)
      vg_use_pch(${name} lib)
    endif()
  else()
    # An area not written yet: headers only, so dependants still configure.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# An executable of every .cpp under DIRS, linked to DEPS and EXTRA; nothing when the folders are empty.
function(vg_executable name out)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;EXTRA" ${ARGN})
  vg_collect(sources ${ARG_DIRS})
  set(${out} FALSE PARENT_SCOPE)
  if(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} ${ARG_EXTRA})
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

# A test binary is registered as SHARDS ctest entries (GoogleTest's own sharding), not one process per
# test: under the sanitizers a process start costs more than most tests. Run one test with
# `<binary> --gtest_filter=Suite.Name`.
function(vg_tests name)
  cmake_parse_arguments(ARG "" "SHARDS" "" ${ARGN})
  vg_executable(${name} made ${ARG_UNPARSED_ARGUMENTS} EXTRA GTest::gtest GTest::gtest_main GTest::gmock)
  if(made)
    vg_test_flags(${name})
    if(VERDIGROVE_PCH)
      vg_use_pch(${name} tests)
      vg_use_source_dir(${name} PCH)
    else()
      vg_use_source_dir(${name})
    endif()
    if(NOT ARG_SHARDS)
      set(ARG_SHARDS 1)
    endif()
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(shard RANGE ${last})
      add_test(NAME ${name}/${shard} COMMAND ${name} --gtest_brief=1)
      set_tests_properties(${name}/${shard} PROPERTIES ENVIRONMENT
        "VG_SOURCE_DIR=${CMAKE_SOURCE_DIR};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
    endforeach()
  endif()
endfunction()

function(vg_bench name)
  vg_executable(${name} made ${ARGN} EXTRA benchmark::benchmark benchmark::benchmark_main)
  if(made)
    vg_use_source_dir(${name})
  endif()
endfunction()
