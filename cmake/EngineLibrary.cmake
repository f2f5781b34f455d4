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

# zembrala_test_folder(NAME DIR DEPS...): one test executable per tests/ folder.
function(zembrala_test_folder name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main zembrala_warnings)
  # No X display: an error box shown by the code under test must fail at once, never wait for a
  # click on a developer's desktop.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;DISPLAY=")
endfunction()
