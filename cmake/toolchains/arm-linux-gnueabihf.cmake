# Cross-builds for 32-bit ARM with hardware floating point (Debian armhf) with Debian's
# g++-arm-linux-gnueabihf, whose defaults are Debian's armhf baseline (ARMv7, VFPv3-D16, Thumb-2);
# the tests run under qemu-arm with the cross sysroot as their root.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)

set(CrossTriplet arm-linux-gnueabihf)
set(CMAKE_C_COMPILER ${CrossTriplet}-gcc)
set(CMAKE_CXX_COMPILER ${CrossTriplet}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${CrossTriplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L /usr/${CrossTriplet})
