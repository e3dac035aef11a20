# Cross-builds for 64-bit ARM (Debian arm64) with Debian's g++-aarch64-linux-gnu, in the ARM build
# root (scripts/arm-root); the tests run under qemu-aarch64.
set(CrossTriplet aarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CrossEmulator qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
