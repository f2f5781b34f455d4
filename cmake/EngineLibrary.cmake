# Every test file reads GoogleTest and much of the standard library: each test executable parses
# them once, into a precompiled header. (The engine's files gain nothing from one: their time goes
# to code generation.) Not with clang: CMake hands it the header by absolute paths that ccache
# cannot make relative, so no other clone would reuse the test objects.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(pch_default ON)
else()
  set(pch_default OFF)
endif()
option(ZEMBRALA_PCH "Precompile the headers every test file reads" ${pch_default})
set(ZEMBRALA_TEST_PCH_HEADERS <algorithm> <filesystem> <functional> <map> <memory> <optional> <string>
                              <string_view> <vector> <gtest/gtest.h>)

# zembrala_library(NAME DIR DEPS...): one static library per source folder.
# Sources are gathered from the folder so that adding a file needs no edit here.
function(zembrala_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  if(NOT sources MATCHES "\\.cpp")
    # A folder with headers only, or none yet.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/Source)
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/Source)
  target_link_libraries(${name} PUBLIC ${ARGN} PRIVATE zembrala_warnings)
endfunction()

# Each test case is a ctest test of its own, which is easy to pick and to read. Where starting a
# process costs more than most cases do (under the sanitizers), the cases run in shards instead:
# one process per ZEMBRALA_TEST_FILES_PER_SHARD test files, every case still run.
option(ZEMBRALA_TEST_SHARDS "Run the unit test cases in a few processes per executable" OFF)
set(ZEMBRALA_TEST_FILES_PER_SHARD 12)

# zembrala_test_folder(NAME DIR DEPS...): one test executable per tests/ folder.
function(zembrala_test_folder name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main zembrala_warnings)
  if(ZEMBRALA_PCH)
    target_precompile_headers(${name} PRIVATE ${ZEMBRALA_TEST_PCH_HEADERS})
    # GCC 12 sees the precompiled <string> as our code and reports its known false out-of-bounds
    # copies in string concatenation, which tests are full of.
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-array-bounds>
                           $<$<CXX_COMPILER_ID:GNU>:-Wno-stringop-overflow> $<$<CXX_COMPILER_ID:GNU>:-Wno-stringop-overread>)
  endif()
  # No X display: an error box shown by the code under test must fail at once, never wait for a
  # click on a developer's desktop.
  set(environment SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy DISPLAY=)
  if(NOT ZEMBRALA_TEST_SHARDS)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${environment}")
    return()
  endif()
  # Sharded: each ctest test runs a share of the cases in one process.
  list(LENGTH sources files)
  math(EXPR shards "(${files} + ${ZEMBRALA_TEST_FILES_PER_SHARD} - 1) / ${ZEMBRALA_TEST_FILES_PER_SHARD}")
  math(EXPR last "${shards} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}_shard_${shard} COMMAND ${name})
    set_tests_properties(${name}_shard_${shard} PROPERTIES COST ${files} ENVIRONMENT
                         "${environment};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()
