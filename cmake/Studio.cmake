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
