# Settings every target of our own shares: strict warnings, and no
# contraction of a*b+c into a fused multiply-add, which would skip a rounding
# that the formulas rely on. The warnings are errors in the dev and sanitize
# presets (CMAKE_COMPILE_WARNING_AS_ERROR), not in the release build or a
# packager's, where a newer compiler's new warning must not stop the build.
function(project_settings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -ffp-contract=off)
endfunction()

# A GoogleTest executable beside the layer it tests, registered with CTest;
# PROPERTIES are set on every test it holds.
function(project_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  if(NOT TARGET GTest::gtest)
    find_package(GTest REQUIRED)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  project_settings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${ARG_PROPERTIES})
endfunction()
