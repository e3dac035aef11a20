# GoogleTest from the sources Debian ships (package googletest), built by the cross compiler and
# linked statically, for a target Debian has no GoogleTest library of; its own warning flags stay
# its own.
set(GoogleTestSource /usr/src/googletest CACHE PATH "GoogleTest sources to build the tests with")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
block()
    set(BUILD_SHARED_LIBS OFF)
    add_subdirectory(${GoogleTestSource} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endblock()
