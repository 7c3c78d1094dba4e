# Shared compile settings and helpers for the suite's targets.

# Our code compiles without warnings. CI builds with LANGYU_WERROR (scripts/test.sh
# turns it on when CI=true) so that no warning slips in; day to day a warning
# shows without stopping the build.
option(LANGYU_WERROR "Treat warnings in the suite's own code as errors" OFF)
add_library(langyu_warnings INTERFACE)
target_compile_options(langyu_warnings INTERFACE -Wall -Wextra $<$<BOOL:${LANGYU_WERROR}>:-Werror>)

if(LANGYU_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(LANGYU_FUZZ)
  # The whole tree is configured as in every build, with coverage
  # instrumentation; only the target `fuzzers` is built, and the fuzz
  # executables link the fuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  add_custom_target(fuzzers)
endif()

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-logs/registry ${CMAKE_BINARY_DIR}/test-logs/system)

# langyu_add_gtest(NAME SOURCES ... LIBRARIES ... [TEST_PREFIX p]): one GoogleTest
# executable, each of its tests registered with ctest (named p<suite>.<test>).
function(langyu_add_gtest name)
  cmake_parse_arguments(ARG "" "TEST_PREFIX" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/common/testsupport/TestEnvironment.cpp)
  target_compile_definitions(${name} PRIVATE LANGYU_TEST_LOG_DIR="${CMAKE_BINARY_DIR}/test-logs")
  if(LANGYU_SANITIZE)
    target_compile_definitions(${name} PRIVATE LANGYU_SANITIZE_TESTS)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gmock GTest::gtest_main langyu_warnings)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX "${ARG_TEST_PREFIX}")
endfunction()

# langyu_add_fuzzer(NAME SOURCES ... LIBRARIES ...): a libFuzzer executable
# (fuzz preset only), part of the target `fuzzers`, which builds them all and
# only what they link.
function(langyu_add_fuzzer name)
  if(NOT LANGYU_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} langyu_warnings)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzzers ${name})
endfunction()

# langyu_add_benchmark(NAME SOURCES ... LIBRARIES ...): a Google Benchmark executable.
function(langyu_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} benchmark::benchmark benchmark::benchmark_main langyu_warnings)
endfunction()
