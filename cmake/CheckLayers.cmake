# The layers include only what lies below them: ui -> logic -> calc.
#
#   cmake -DSOURCE_DIR=<tree> -P cmake/CheckLayers.cmake
#
# Fails, naming each file and line, when a file under calc/ or logic/
# includes a header of a window toolkit or window system (Qt, X11, xcb,
# Wayland, GTK, the Windows user interface, emscripten), when calc/ includes
# one of logic/, ui/, ui-win/ or tools/, or when logic/ includes one of ui/,
# ui-win/ or tools/. The tests beside each layer are held to the same rule.
# One exception: the platform's own file of the decimal separator
# (logic/decimal_point_<platform>.cpp, chosen at build time, and its test)
# may include the system header through which it asks the user's regional
# setting (<windows.h>, <emscripten.h>); a toolkit's header stays refused
# there too.

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<tree> -P CheckLayers.cmake")
endif()

# Headers of a window toolkit or system: Qt's classes (<QString>, <QtCore/...>),
# X11, xcb, Wayland, GTK and GDK, Windows, emscripten.
set(toolkit_headers
  "Q[A-Za-z]+(/|$)" "Qt[A-Za-z]*/" "X11/" "xcb/" "wayland-" "gtk/" "gdk/"
  "windows\\.h$" "winuser\\.h$" "commctrl\\.h$" "emscripten")
set(above_calc "logic/" "ui/" "ui-win/" "tools/" "web/")
set(above_logic "ui/" "ui-win/" "tools/" "web/")

set(faults "")
foreach(layer calc logic)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
       ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.hpp ${SOURCE_DIR}/${layer}/*.cpp
       ${SOURCE_DIR}/${layer}/*.inc)
  foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
        continue()
      endif()
      set(header ${CMAKE_MATCH_1})
      if(source MATCHES "^logic/(tests/)?decimal_point_(test_)?[a-z]+\\.cpp$" AND
         header MATCHES "^(windows\\.h|emscripten\\.h)$")
        continue()
      endif()
      foreach(pattern IN LISTS toolkit_headers)
        if(header MATCHES "^${pattern}")
          string(APPEND faults "  ${source}: includes the window toolkit header <${header}>\n")
        endif()
      endforeach()
      foreach(above IN LISTS above_${layer})
        if(header MATCHES "^${above}")
          string(APPEND faults "  ${source}: includes ${header}, of a layer above ${layer}/\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

# section/ (the drawn section and its solver) stands beside calc/: it
# includes its own headers, the C++ library's and Eigen's, and nothing of
# the program's other folders.
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/section/*.h ${SOURCE_DIR}/section/*.cpp ${SOURCE_DIR}/section/*.inc)
foreach(source IN LISTS sources)
  file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
      continue()
    endif()
    set(header ${CMAKE_MATCH_1})
    # A header in a folder: the layer's own, Eigen's or GoogleTest's.
    if(header MATCHES "/" AND NOT header MATCHES "^(section|Eigen|gtest)/")
      string(APPEND faults "  ${source}: includes ${header}, from outside section/\n")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "The layers include above themselves:\n${faults}")
endif()
message(STATUS "calc/ and logic/ include nothing above them and no window toolkit; section/ only itself")
