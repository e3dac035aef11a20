# How every build registers a GoogleTest program with ctest, so that each suite is defined once in
# tests/ and runs on the desktop, under qemu for ARM, under Wine for Windows and under node for the
# web page. Natively each case becomes one ctest test, found by running the program. A cross build
# runs its tests under an emulator (CMAKE_CROSSCOMPILING_EMULATOR), where every process costs half
# a second or more to start: there each program is one test that runs all its cases in one process.
function(add_gtest_cases target)
    if(EMSCRIPTEN)
        # A script for node, compiled at once: the runtime would otherwise fetch() the .wasm, which
        # node cannot do for a file path.
        target_link_options(${target} PRIVATE -sENVIRONMENT=node -sEXIT_RUNTIME=1
            -sALLOW_MEMORY_GROWTH=1 -sWASM_ASYNC_COMPILATION=0)
    endif()
    if(NOT CMAKE_CROSSCOMPILING)
        gtest_discover_tests(${target} ${ARGN})
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 arg "NO_PRETTY_VALUES" "TEST_PREFIX" "PROPERTIES")
    set(name ${arg_TEST_PREFIX}${target})
    add_test(NAME ${name} COMMAND ${target})
    if(arg_PROPERTIES)
        set_tests_properties(${name} PROPERTIES ${arg_PROPERTIES})
    endif()
    # A per-case time limit would not fit the whole program.
    set_tests_properties(${name} PROPERTIES TIMEOUT 1500)
endfunction()
