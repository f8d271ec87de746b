# Shared compile settings for every target of the project.
add_library(studio_options INTERFACE)
target_compile_options(studio_options INTERFACE
  -Wall -Wextra
  # The income rules are 32-bit float arithmetic and must round identically everywhere.
  -ffp-contract=off
  $<$<BOOL:${STUDIO_WERROR}>:-Werror>)
target_include_directories(studio_options INTERFACE ${PROJECT_SOURCE_DIR}/src)

# studio_library(NAME SOURCES... DEPS ...): a static library with the project's settings.
function(studio_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC studio_options ${ARG_DEPS})
endfunction()

# studio_test(NAME SOURCES... DEPS ... [LABELS ...]): a GoogleTest program registered with CTest.
function(studio_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE studio_options ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  # Helpers shared by several test folders: "support/TempStore.h".
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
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
endfunction()

# studio_window_test(NAME SOURCES... DEPS ... [LABELS ...] [RUNS programs...] [ASSETS] [TIMEOUT s]):
# a GoogleTest program that opens a real window (see engine/testing/WindowHarness.h), registered
# as one CTest entry NAME that runs it under a virtual display, labelled `window`. Its pictures
# go to STUDIO_ARTIFACT_DIR, <build>/artifacts/NAME. Each program in RUNS is built first and
# known to the test as <PROGRAM>_EXE (studio-gallery: STUDIO_GALLERY_EXE); ASSETS builds the
# shipped asset folder first. Without xvfb-run, or when every test skipped for want of a
# window, the entry is reported skipped (exit code 77) with the reason, not failed.
function(studio_window_test name)
  cmake_parse_arguments(ARG "ASSETS" "TIMEOUT" "SOURCES;DEPS;LABELS;RUNS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE studio_options ${ARG_DEPS} studio_engine_testing_window
    studio_engine_testing_window_main GTest::gtest)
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

  set(env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy STUDIO_ASSET_DIR=${STUDIO_ASSET_DIR}
    STUDIO_ARTIFACT_DIR=${CMAKE_BINARY_DIR}/artifacts/${name})
  find_program(XVFB_RUN xvfb-run)
  if(XVFB_RUN)
    add_test(NAME ${name} COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x1024x24" $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
    list(APPEND env "STUDIO_WINDOW_TEST_SKIP=xvfb-run not found: install xvfb to run the window tests")
  endif()
  set(labels window ${ARG_LABELS})
  set_tests_properties(${name} PROPERTIES LABELS "${labels}" TIMEOUT ${ARG_TIMEOUT}
    SKIP_RETURN_CODE 77 ENVIRONMENT "${env}")
endfunction()
