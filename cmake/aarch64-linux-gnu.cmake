# Cross build for 64-bit ARM with Debian's cross compiler; ctest runs the programs
# under qemu-user, with the ARM libraries of the cross toolchain.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# zlib is Debian's arm64 package beside the host's: the library in its multiarch
# folder, linked in; its headers, the same on every processor, are the host's in
# /usr/include, reached through a folder that holds them alone, so that the
# host's C library stays out of the search.
set(ZLIB_LIBRARY /usr/lib/aarch64-linux-gnu/libz.a)
set(ZLIB_INCLUDE_DIR ${CMAKE_CURRENT_LIST_DIR}/aarch64-zlib)
