# Cross build for 64-bit Windows with Debian's mingw-w64 (posix thread model:
# the win32 one has no std::mutex, which GoogleTest needs). Programs link
# statically, so that each .exe imports only the system's DLLs, and the tests
# run under wine through scripts/wine-run.sh (CMake's cross-compiling
# emulator), with a wine prefix of the build's own.
#
#   cmake --preset windows        (or -DCMAKE_TOOLCHAIN_FILE=<this file>)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(SECTION_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${SECTION_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${SECTION_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${SECTION_MINGW_TRIPLE}-windres)

# Headers and libraries of the target system only; programs of the host.
set(CMAKE_FIND_ROOT_PATH /usr/${SECTION_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No libgcc, libstdc++ or winpthread DLLs beside the programs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# The emulator is a launcher in the build tree that gives wine-run.sh the
# build's own wine prefix (cmake/WindowsWine.cmake writes it).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
