# Unity builds: the sources of one folder of a target compile together, STUDIO_UNITY_BATCH at a
# time, so the heavy headers (JSON, multiprecision, GoogleTest) are parsed once per batch rather
# than once per file; that saves a third of a clean build. Folders never share a batch: a mini-game family
# or a test folder only meets its own files. Files of a batch share one translation unit, so two
# files of a folder must not define the same name at file scope, not even in an unnamed
# namespace: give a file's helpers names of its own (or share one in a header) rather than
# `kColor` or `SetShown` copied in two files. A file that cannot live with its neighbours may
# opt out with set_source_files_properties(File.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON).
# -DSTUDIO_UNITY=OFF builds file by file (the `debug` preset does, which also catches a file that
# leans on an include of its batch neighbour).
option(STUDIO_UNITY "Compile the sources of each folder in batches" ON)
set(STUDIO_UNITY_BATCH 8 CACHE STRING "Sources per unity batch")

# Shared compile settings for every target of the project.
add_library(studio_options INTERFACE)
target_compile_options(studio_options INTERFACE
  -Wall -Wextra
  # The income rules are 32-bit float arithmetic and must round identically everywhere.
  -ffp-contract=off
  $<$<BOOL:${STUDIO_WERROR}>:-Werror>
  # GCC takes a batched .cpp for a header and warns that a coroutine frame holds a type of the
  # file's unnamed namespace; file by file (the `debug` preset) the warning still guards headers.
  $<$<AND:$<BOOL:${STUDIO_UNITY}>,$<CXX_COMPILER_ID:GNU>>:-Wno-subobject-linkage>)
target_include_directories(studio_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
# Boost's header target defines this (no auto-linking, a Windows matter); every file defines it
# alike, so that one precompiled header suits the files with and without Boost.
target_compile_definitions(studio_options INTERFACE BOOST_ALL_NO_LIB)

# studio_unity(TARGET): batch TARGET's C++ sources by folder (see above).
function(studio_unity target)
  if(NOT STUDIO_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.(cpp|cc|cxx)$")
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
    get_filename_component(folder ${path} DIRECTORY)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
      set(batch_${key} 0)
      file(RELATIVE_PATH name_${key} ${source_dir} ${folder})
      string(MAKE_C_IDENTIFIER "${name_${key}}" name_${key})
      if(name_${key} STREQUAL "" OR name_${key} MATCHES "^_")
        set(name_${key} "batch${name_${key}}")
      endif()
    endif()
    if(count_${key} EQUAL STUDIO_UNITY_BATCH)
      set(count_${key} 0)
      math(EXPR batch_${key} "${batch_${key}} + 1")
    endif()
    math(EXPR count_${key} "${count_${key}} + 1")
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP "${name_${key}}_${batch_${key}}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# Precompiled headers for the test programs: the heavy outside headers every test batch would
# parse again (GoogleTest, JSON, multiprecision, the standard library) are compiled once and
# reused by every test program. A header listed here reaches every test file, so only outside
# headers belong in the list, never the project's own. (The libraries go without: GCC 12 then
# inlines the standard strings differently and warns falsely about array bounds.)
option(STUDIO_PCH "Precompile the heavy outside headers of the test programs" ON)
set(studio_test_pch_headers <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <string>
  <string_view> <unordered_map> <utility> <vector> <nlohmann/json.hpp> <boost/multiprecision/cpp_int.hpp>
  <gtest/gtest.h>)

# studio_test_pch(TARGET): TARGET reuses the test programs' precompiled headers.
function(studio_test_pch target)
  if(NOT STUDIO_PCH)
    return()
  endif()
  if(NOT TARGET studio_test_pch)
    find_package(nlohmann_json 3 REQUIRED)
    set(empty ${CMAKE_BINARY_DIR}/studio_test_pch.cpp)
    if(NOT EXISTS ${empty})
      file(WRITE ${empty} "// Compiles the precompiled headers of the test programs.\n")
    endif()
    add_library(studio_test_pch OBJECT ${empty})
    target_link_libraries(studio_test_pch PRIVATE studio_options nlohmann_json::nlohmann_json GTest::gtest)
    target_precompile_headers(studio_test_pch PRIVATE ${studio_test_pch_headers})
    studio_test_optimisation(studio_test_pch)
  endif()
  target_precompile_headers(${target} REUSE_FROM studio_test_pch)
endfunction()

# The test programs' own code is compiled lightly optimised in an optimised build: what they test
# is the libraries, which keep the build type's flags, and a test file compiles in well under half
# the time at -O1 than at -O3. -ffp-contract=off keeps the float arithmetic the same.
function(studio_test_optimisation target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-O1>)
endfunction()

# A build that never runs some tests need not compile them: a test program with any label in
# STUDIO_SKIP_TEST_LABELS is left out of the default build and not registered with CTest (the
# sanitizer preset skips `window;slow`, the labels its test preset filters out).
set(STUDIO_SKIP_TEST_LABELS "" CACHE STRING "Labels of the test programs this build leaves out")

# studio_test_skipped(OUT LABELS...): OUT is true when a label is one this build leaves out.
function(studio_test_skipped out)
  set(skipped FALSE)
  foreach(label IN LISTS ARGN)
    if(label IN_LIST STUDIO_SKIP_TEST_LABELS)
      set(skipped TRUE)
    endif()
  endforeach()
  set(${out} ${skipped} PARENT_SCOPE)
endfunction()

# studio_window_only(TARGET): a library only the window tests use, left out with them.
function(studio_window_only target)
  studio_test_skipped(skipped window)
  if(skipped)
    set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
endfunction()

# studio_library(NAME SOURCES... DEPS ...): a static library with the project's settings.
function(studio_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC studio_options ${ARG_DEPS})
  studio_unity(${name})
endfunction()

# studio_test(NAME SOURCES... DEPS ... [LABELS ...]): a GoogleTest program registered with CTest.
function(studio_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE studio_options ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  studio_unity(${name})
  studio_test_pch(${name})
  studio_test_optimisation(${name})
  # Helpers shared by several test folders: "support/TempStore.h".
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  studio_test_skipped(skipped ${ARG_LABELS})
  if(skipped)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    return()
  endif()
  set(props ENVIRONMENT "STUDIO_ASSET_DIR=${STUDIO_ASSET_DIR}")
  if(ARG_LABELS)
    list(APPEND props LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()

# studio_bench(NAME SOURCES... DEPS ...): a Google Benchmark program (not run by the test suite).
function(studio_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE studio_options ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  studio_unity(${name})
endfunction()

# studio_window_test(NAME SOURCES... DEPS ... [LABELS ...] [RUNS programs...] [ASSETS] [TIMEOUT s]
#                    [SCREEN WxH]):
# a GoogleTest program that opens a real window (see engine/testing/WindowHarness.h), registered
# as one CTest entry NAME that runs it under a virtual display, labelled `window`. Its pictures
# go to STUDIO_ARTIFACT_DIR, <build>/artifacts/NAME. Each program in RUNS is built first and
# known to the test as <PROGRAM>_EXE (studio-gallery: STUDIO_GALLERY_EXE); ASSETS builds the
# shipped asset folder first. Without xvfb-run, or when every test skipped for want of a
# window, the entry is reported skipped (exit code 77) with the reason, not failed. SCREEN is the
# virtual display's size (1024x1024 by default); a test with larger windows asks for more.
function(studio_window_test name)
  cmake_parse_arguments(ARG "ASSETS" "TIMEOUT;SCREEN" "SOURCES;DEPS;LABELS;RUNS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE studio_options ${ARG_DEPS} studio_engine_testing_window
    studio_engine_testing_window_main GTest::gtest)
  studio_unity(${name})
  studio_test_pch(${name})
  studio_test_optimisation(${name})
  foreach(program IN LISTS ARG_RUNS)
    string(TOUPPER "${program}_EXE" define)
    string(REPLACE "-" "_" define "${define}")
    target_compile_definitions(${name} PRIVATE ${define}="$<TARGET_FILE:${program}>")
    add_dependencies(${name} ${program})
  endforeach()
  if(ARG_ASSETS AND TARGET studio_assets)
    add_dependencies(${name} studio_assets)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  if(NOT ARG_SCREEN)
    set(ARG_SCREEN 1024x1024)
  endif()
  set(labels window ${ARG_LABELS})
  studio_test_skipped(skipped ${labels})
  if(skipped)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    return()
  endif()

  set(env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy STUDIO_ASSET_DIR=${STUDIO_ASSET_DIR}
    STUDIO_ARTIFACT_DIR=${CMAKE_BINARY_DIR}/artifacts/${name})
  find_program(XVFB_RUN xvfb-run)
  if(XVFB_RUN)
    add_test(NAME ${name} COMMAND ${XVFB_RUN} -a -s "-screen 0 ${ARG_SCREEN}x24" $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
    list(APPEND env "STUDIO_WINDOW_TEST_SKIP=xvfb-run not found: install xvfb to run the window tests")
  endif()
  set_tests_properties(${name} PROPERTIES LABELS "${labels}" TIMEOUT ${ARG_TIMEOUT}
    SKIP_RETURN_CODE 77 ENVIRONMENT "${env}")
endfunction()
