# The Windows build's tests run under wine: a launcher in the build tree (the
# toolchain's CMAKE_CROSSCOMPILING_EMULATOR) runs scripts/wine-run.sh with
# the build's own wine prefix. scripts/windows.sh starts one persistent
# wineserver before the tests and stops it after them.
set(SECTION_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix CACHE PATH
    "The wine prefix in which the Windows build's tests run")
set(SECTION_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run)
file(CONFIGURE OUTPUT ${SECTION_WINE_RUN} CONTENT
"#!/bin/sh
# Runs a program of this build under wine (cmake/WindowsWine.cmake writes it).
WINEPREFIX='${SECTION_WINEPREFIX}' exec '${PROJECT_SOURCE_DIR}/scripts/wine-run.sh' \"$@\"
")
file(CHMOD ${SECTION_WINE_RUN} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
     GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
