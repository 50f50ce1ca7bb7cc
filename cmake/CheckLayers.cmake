# The layers include only what they may: an allow-list per layer.
#
#   cmake -DSOURCE_DIR=<tree> -P cmake/CheckLayers.cmake
#
# What each folder may include, its tests beside it included:
#   calc/     calc/ and system headers
#   logic/    calc/, logic/ and system headers
#   section/  section/, system headers, Eigen (<Eigen/...>) and the
#             triangulation library (<CDT/...>, third_party/CDT)
#   desktop/  calc/, logic/, section/, desktop/ and system headers (the
#             sheet window's rules, for both desktop front ends)
#   bench/    bench/, calc/, logic/, section/, tools/section-props/, system
#             headers and Google Benchmark (<benchmark/...>)
#   fuzz/     fuzz/, calc/, logic/, section/, tools/section-props/ and system
#             headers
# A system header is one of the C++ standard library (<string>, <cstdint>,
# ...), of the C library, POSIX or the compiler's (<unistd.h>, <cxxabi.h>,
# <xmmintrin.h>, ...): no window toolkit or window system. The tests (the
# folders tests/) may include GoogleTest too. One exception: the platform's
# own file of the decimal separator (logic/decimal_point_<platform>.cpp,
# chosen at build time, and its test) may include the system header through
# which it asks the user's regional setting (<windows.h>, <emscripten.h>).
# The front ends (ui/, ui-win/, ui-web/) and the tools sit above all of these
# and are not held to a list. Fails naming each file and each include of
# anything else.

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<tree> -P CheckLayers.cmake")
endif()

# The project's folders each layer may include from ("..." includes).
set(calc_folders "calc/")
set(logic_folders "calc/" "logic/")
set(section_folders "section/")
set(desktop_folders "calc/" "logic/" "section/" "desktop/")
set(bench_folders "bench/" "calc/" "logic/" "section/" "tools/section-props/")
set(fuzz_folders "fuzz/" "calc/" "logic/" "section/" "tools/section-props/")
# The libraries beyond the system each layer may include (<...> includes).
set(calc_libraries "")
set(logic_libraries "")
set(section_libraries "Eigen/" "CDT/")
set(desktop_libraries "")
set(bench_libraries "benchmark/")
set(fuzz_libraries "")
set(test_libraries "gtest/" "gmock/")

# System headers: the C++ standard library's names (lower case, no
# extension), the C library's, POSIX's and the compiler's.
set(system_headers
  "[a-z_]+"
  "(assert|ctype|errno|fenv|float|inttypes|limits|locale|math|setjmp|signal|stdarg|stddef|stdint|stdio|stdlib|string|time|uchar|wchar|wctype)\\.h"
  "(unistd|langinfo|malloc|fcntl|pthread|dlfcn|poll|sys/[a-z_]+)\\.h"
  "(cxxabi|cpuid|[a-z]*intrin)\\.h")

function(header_allowed header patterns result)
  set(${result} FALSE PARENT_SCOPE)
  foreach(pattern IN LISTS patterns)
    if(header MATCHES "^${pattern}$")
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

function(prefix_allowed header prefixes result)
  set(${result} FALSE PARENT_SCOPE)
  foreach(prefix IN LISTS prefixes)
    string(LENGTH "${prefix}" length)
    string(SUBSTRING "${header}" 0 ${length} start)
    if(start STREQUAL prefix)
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

set(faults "")
foreach(layer calc logic section desktop bench fuzz)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
       ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.hpp ${SOURCE_DIR}/${layer}/*.cpp
       ${SOURCE_DIR}/${layer}/*.inc)
  foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
        string(APPEND faults "  ${source}: an include the check cannot read: ${line}\n")
        continue()
      endif()
      set(delimiter ${CMAKE_MATCH_1})
      set(header ${CMAKE_MATCH_2})
      if(delimiter STREQUAL "\"")
        prefix_allowed("${header}" "${${layer}_folders}" allowed)
        if(NOT allowed)
          string(REPLACE ";" " " folders "${${layer}_folders}")
          string(APPEND faults "  ${source}: includes ${header}, outside what ${layer}/ may include (${folders})\n")
        endif()
        continue()
      endif()
      header_allowed("${header}" "${system_headers}" allowed)
      if(NOT allowed)
        set(libraries ${${layer}_libraries})
        if(source MATCHES "/tests/")
          list(APPEND libraries ${test_libraries})
        endif()
        prefix_allowed("${header}" "${libraries}" allowed)
      endif()
      if(NOT allowed AND source MATCHES "^logic/(tests/)?decimal_point_(test_)?[a-z]+\\.cpp$" AND
         header MATCHES "^(windows\\.h|emscripten\\.h)$")
        set(allowed TRUE)
      endif()
      if(NOT allowed)
        string(APPEND faults "  ${source}: includes <${header}>, no system header or library ${layer}/ may use\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "The layers include what they may not:\n${faults}")
endif()
message(STATUS "calc/, logic/, section/, bench/ and fuzz/ include only what they may")
