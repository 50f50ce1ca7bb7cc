# Settings every target of our own shares: strict warnings; IEEE arithmetic
# whatever flags the user adds (-fno-fast-math after them resets every
# fast-math sub-flag, and at link it keeps out crtfastmath.o, which would
# flush subnormals to zero); and no contraction of a*b+c into a fused
# multiply-add in double code, which would skip a rounding: aarch64 GCC fuses
# by default (the x87 unit has no fused multiply-add, so the extended
# formulas on x86-64 never depended on it). The warnings are errors in the
# dev and sanitize presets (CMAKE_COMPILE_WARNING_AS_ERROR), not in the
# release build or a packager's, where a newer compiler's new warning must
# not stop the build.
function(project_settings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -ffp-contract=off -fno-fast-math)
  target_link_options(${target} PRIVATE -fno-fast-math)
endfunction()

# A GoogleTest executable beside the layer it tests, registered with CTest as
# one test: a program's cases, most of them rows of a table, run in one
# process in well under a second, where a process each would cost more than
# the cases themselves (and far more under an emulator: wine, qemu, node),
# and the test's name stays the program's whatever its cases are called.
# --gtest_brief: the output names each failing case with its message and
# leaves out the ones that pass. PROPERTIES are set on the test.
#
# DATA NAME=PATH ... gives the program the path of a data file or folder as
# the compile definition NAME, a string, in the form the program reads it
# where it runs: drive Z: of wine in the Windows build; in the browser build
# the host's files through node (NODERAWFS).
function(project_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PROPERTIES;DATA" ${ARGN})
  if(NOT TARGET GTest::gtest)
    find_package(GTest REQUIRED)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  project_settings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  foreach(definition IN LISTS ARG_DATA)
    string(REGEX MATCH "^([A-Za-z_][A-Za-z_0-9]*)=(.+)$" matched "${definition}")
    if(NOT matched)
      message(FATAL_ERROR "project_add_test(${name}): DATA wants NAME=PATH, not '${definition}'")
    endif()
    set(path ${CMAKE_MATCH_2})
    if(WIN32 AND CMAKE_CROSSCOMPILING)
      set(path "Z:${path}")
    endif()
    target_compile_definitions(${name} PRIVATE ${CMAKE_MATCH_1}="${path}")
  endforeach()
  if(ARG_DATA AND EMSCRIPTEN)
    target_link_options(${name} PRIVATE -sNODERAWFS=1)
  endif()
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  # A program whose cases ran but for some skipped (GTEST_SKIP: no test
  # locales, say) still exits 0; its closing "[  SKIPPED ] N tests." makes
  # the entry skipped, which CI=true counts as failed (scripts/leg.sh).
  set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\] [0-9]+ tests?\\.")
  if(ARG_PROPERTIES)
    set_tests_properties(${name} PROPERTIES ${ARG_PROPERTIES})
  endif()
endfunction()

# Sets VAR to one executable file that runs TARGET, for the tests that hand a
# built program to a script: the program itself in a native build; in a
# cross build a small shell script beside it, TARGET-emulated, that starts it
# under CMAKE_CROSSCOMPILING_EMULATOR with the arguments it is given.
function(project_program_runner var target)
  if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(${var} $<TARGET_FILE:${target}> PARENT_SCOPE)
    return()
  endif()
  set(runner ${CMAKE_CURRENT_BINARY_DIR}/${target}-emulated)
  set(line "exec")
  foreach(word IN LISTS CMAKE_CROSSCOMPILING_EMULATOR)
    string(REPLACE "'" "'\\''" word "${word}")
    string(APPEND line " '${word}'")
  endforeach()
  file(GENERATE OUTPUT ${runner}
       CONTENT "#!/bin/sh\n# ${target} of this cross build, under its emulator.\n${line} '$<TARGET_FILE:${target}>' \"$@\"\n"
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                        WORLD_READ WORLD_EXECUTE)
  set(${var} ${runner} PARENT_SCOPE)
endfunction()
