# What Debian's cross toolchains share; a toolchain file sets CrossTriplet, CMAKE_SYSTEM_PROCESSOR
# and CrossEmulator, then includes this. The tests run under qemu-user with the cross sysroot as
# their root for the dynamic loader and libraries.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${CrossTriplet}-gcc)
set(CMAKE_CXX_COMPILER ${CrossTriplet}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${CrossTriplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CrossEmulator} -L /usr/${CrossTriplet})
