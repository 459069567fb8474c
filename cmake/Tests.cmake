# A test program and a benchmark program for each library, for the base, and for all four libraries together.

enable_testing()
include(GoogleTest)

get_property(standin_binaries GLOBAL PROPERTY STANDIN_BINARIES)
add_custom_target(tests)
add_custom_target(benchmarks)

# Tests are large and run once: optimising them costs more than it saves.
add_library(test_headers OBJECT EXCLUDE_FROM_ALL ${EMPTY_SOURCE})
target_precompile_headers(test_headers PRIVATE ${STANDARD_HEADERS} <filesystem> <fstream> <gtest/gtest.h>)
target_link_libraries(test_headers PUBLIC googletest)
target_compile_options(test_headers PUBLIC -O0 $<$<BOOL:${WIN32}>:-Wa,-mbig-obj>)

find_sources(FOLDERS tests/support)
add_library(test_support OBJECT EXCLUDE_FROM_ALL ${sources})
target_link_libraries(test_support PUBLIC test_headers standin)
target_precompile_headers(test_support REUSE_FROM test_headers)

add_compiled(bench_support OBJECT FOLDERS bench/support FILES tests/support/Allocations.cpp tests/support/Scratch.cpp
    LINKS standin)
set_target_properties(bench_support PROPERTIES EXCLUDE_FROM_ALL ON)

function(add_tests name)
    find_sources(${ARGN})
    add_executable(${name}_tests EXCLUDE_FROM_ALL ${EMPTY_SOURCE} ${sources})
    target_link_libraries(${name}_tests PRIVATE test_support ${arg_LINKS})
    target_precompile_headers(${name}_tests REUSE_FROM test_headers)
    add_dependencies(${name}_tests ${standin_binaries})
    add_dependencies(tests ${name}_tests)
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
endfunction()

function(add_benchmarks name)
    find_sources(${ARGN})
    if(NOT sources)
        return()
    endif()
    add_executable(${name}_bench EXCLUDE_FROM_ALL ${sources})
    target_link_libraries(${name}_bench PRIVATE bench_support benchmark ${arg_LINKS})
    target_precompile_headers(${name}_bench REUSE_FROM standard_headers)
    add_dependencies(${name}_bench ${standin_binaries})
    add_dependencies(benchmarks ${name}_bench)
endfunction()

add_tests(base FOLDERS tests/kernel tests/platform tests/standin)
add_benchmarks(base FOLDERS bench/kernel)
foreach(library entrygate hintcenter questbook playcore)
    add_tests(${library} FOLDERS tests/${library} LINKS ${library}_objects)
    add_benchmarks(${library} FOLDERS bench/${library} LINKS ${library}_objects)
endforeach()

set(all_libraries entrygate_objects hintcenter_objects questbook_objects playcore_objects)
add_tests(system FOLDERS tests/system LINKS ${all_libraries})
add_benchmarks(system FOLDERS bench/system LINKS ${all_libraries})
