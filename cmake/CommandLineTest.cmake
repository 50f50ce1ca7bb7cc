# A program's --version and --help, run as a user would: each ends with 0,
# writes nothing on standard error, and `--version` prints "NAME VERSION"
# with the project's version of this build; `--help` begins with the usage
# line. Without a display (DISPLAY and WAYLAND_DISPLAY unset), so that a
# window program passes only if it prints and ends without opening its
# window.
#
#   cmake [-DRUNNER=emulator] -DCOMMAND=program -DNAME=section-calc -DVERSION=1.0.0 -P CommandLineTest.cmake
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
set(failed FALSE)
foreach(option --version --help)
  execute_process(COMMAND ${RUNNER} ${COMMAND} ${option} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 60)
  if(NOT status STREQUAL "0")
    message(SEND_ERROR "${NAME} ${option}: exit status ${status}, expected 0\n${err}")
    set(failed TRUE)
  endif()
  if(NOT err STREQUAL "")
    message(SEND_ERROR "${NAME} ${option}: wrote on standard error:\n${err}")
    set(failed TRUE)
  endif()
  if(option STREQUAL "--version")
    set(expected "${NAME} ${VERSION}\n")
    if(NOT out STREQUAL expected)
      message(SEND_ERROR "${NAME} --version printed '${out}', expected '${expected}'")
      set(failed TRUE)
    endif()
  else()
    string(FIND "${out}" "usage: ${NAME} " at)
    if(NOT at EQUAL 0)
      message(SEND_ERROR "${NAME} --help does not begin with its usage line:\n${out}")
      set(failed TRUE)
    endif()
  endif()
endforeach()
if(NOT failed)
  message(STATUS "${NAME}: --version and --help print and end with 0")
endif()
