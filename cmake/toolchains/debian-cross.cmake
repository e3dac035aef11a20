# What Debian's cross toolchains share; a toolchain file sets CrossTriplet, CMAKE_SYSTEM_PROCESSOR
# and CrossEmulator, then includes this. Made for the ARM build root (scripts/arm-root, see
# docs/arm.md): a Debian with the target architecture added, so the target's libraries and
# headers are the multiarch ones under /usr/lib/<triplet> and /usr/include/<triplet>, and the
# build machine's own Qt tools (moc, uic, rcc) do the code generation. The tests run under
# qemu-user; in the build root the target's dynamic loader and libraries are at their own paths.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${CrossTriplet}-gcc)
set(CMAKE_CXX_COMPILER ${CrossTriplet}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${CrossTriplet})
set(PKG_CONFIG_EXECUTABLE ${CrossTriplet}-pkg-config CACHE FILEPATH "")

# Only the target's packages, never the build machine's, except for programs to run.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
    OUTPUT_VARIABLE CrossBuildMultiarch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CrossBuildMultiarch}/cmake CACHE PATH "")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CrossEmulator} -L /)
