# Shared helpers for the project's targets.
include_guard(GLOBAL)

find_package(PkgConfig REQUIRED)

function(brindlecove_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(BRINDLECOVE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# brindlecove_library(NAME folder DEPS ...): one static library from every .cpp in the folder.
function(brindlecove_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  brindlecove_warnings(${name})
endfunction()

# brindlecove_test(NAME DEPS ...): one GoogleTest binary from every .cpp in the current folder.
function(brindlecove_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  brindlecove_warnings(${name})
  include(GoogleTest)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} DISCOVERY_TIMEOUT 60)
endfunction()
