# 64-bit ARM Linux, built with Debian's cross compiler (g++-aarch64-linux-gnu)
# and run on this machine under qemu-aarch64 (qemu-user): ctest and the
# scripts that run a built program go through CMAKE_CROSSCOMPILING_EMULATOR. -L points the emulator at the
# target's C library and dynamic loader (libc6-arm64-cross).
#   cmake --preset aarch64   (CMakePresets.json; `make aarch64` installs the packages first)
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(SECTION_CROSS_TRIPLE aarch64-linux-gnu)
set(SECTION_CROSS_SYSROOT /usr/${SECTION_CROSS_TRIPLE})

find_program(CMAKE_CXX_COMPILER NAMES ${SECTION_CROSS_TRIPLE}-g++ REQUIRED)
find_program(CMAKE_C_COMPILER NAMES ${SECTION_CROSS_TRIPLE}-gcc)
find_program(SECTION_QEMU_AARCH64 NAMES qemu-aarch64 qemu-aarch64-static)
if(NOT SECTION_QEMU_AARCH64)
  message(FATAL_ERROR "qemu-aarch64 not found: install Debian's qemu-user "
                      "(scripts/install-deps.sh aarch64)")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${SECTION_QEMU_AARCH64};-L;${SECTION_CROSS_SYSROOT})

# Headers and libraries from the target's tree only; programs from the host.
set(CMAKE_FIND_ROOT_PATH ${SECTION_CROSS_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
