# Cross-builds for 64-bit ARM (Debian arm64) with Debian's g++-aarch64-linux-gnu; the tests run
# under qemu-aarch64 with the cross sysroot as their root for the dynamic loader and libraries.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CrossTriplet aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${CrossTriplet}-gcc)
set(CMAKE_CXX_COMPILER ${CrossTriplet}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${CrossTriplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/${CrossTriplet})
