# Cross build for 64-bit ARM Linux with Debian's cross compiler (g++-aarch64-linux-gnu).
# Libraries come from the cross C library's root and from WORDLARK_ARM64_PREFIX, where
# scripts/install-arm64-deps.sh puts the arm64 builds of the core's dependencies. Programs built
# here run under qemu-user, also when CMake runs them (test discovery, ctest).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(WORDLARK_ARM64_PREFIX "$ENV{WORDLARK_ARM64_PREFIX}" CACHE PATH
  "Root of the arm64 builds of the core's dependencies")
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu ${WORDLARK_ARM64_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
