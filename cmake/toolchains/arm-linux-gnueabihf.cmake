# Cross-builds for 32-bit ARM with hardware floating point (Debian armhf) with Debian's
# g++-arm-linux-gnueabihf, whose defaults are Debian's armhf baseline (ARMv7, VFPv3-D16, Thumb-2),
# in the ARM build root (scripts/arm-root); the tests run under qemu-arm.
set(CrossTriplet arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CrossEmulator qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
# GCC notes every function that passes certain structures by value, where GCC 7.1 changed the
# calling convention on 32-bit ARM; everything here is built by one compiler.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
