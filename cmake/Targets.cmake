# The kinds of target that the project is made of. Each takes
#   FOLDERS  folders whose sources it is built from, subfolders included
#   EXCLUDE  subfolders to leave out
#   FILES    further sources, as patterns
#   LINKS    what it links

set(EMPTY_SOURCE ${PROJECT_BINARY_DIR}/Empty.cpp)
file(CONFIGURE OUTPUT ${EMPTY_SOURCE} CONTENT "")

set(STANDARD_HEADERS <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstdio> <cstring> <deque> <functional>
    <list> <map> <memory> <mutex> <optional> <set> <span> <string> <string_view> <thread> <unordered_map> <variant>
    <vector>)
add_library(standard_headers OBJECT ${EMPTY_SOURCE})
target_precompile_headers(standard_headers PRIVATE ${STANDARD_HEADERS})

# Parses the arguments above into `sources` and `arg_LINKS`.
macro(find_sources)
    cmake_parse_arguments(arg "" "" "FOLDERS;EXCLUDE;FILES;LINKS" ${ARGN})
    set(sources "")
    foreach(folder IN LISTS arg_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    foreach(pattern IN LISTS arg_FILES)
        file(GLOB found CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${pattern})
        list(APPEND sources ${found})
    endforeach()
    foreach(folder IN LISTS arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
endmacro()

function(add_compiled name kind)
    find_sources(${ARGN})
    add_library(${name} ${kind} ${EMPTY_SOURCE} ${sources})
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    target_precompile_headers(${name} REUSE_FROM standard_headers)
endfunction()

function(add_archive name)
    add_compiled(${name} STATIC ${ARGN})
endfunction()

# One of the four libraries. Tests, benchmarks and fuzzers link its objects, `<name in lower case>_objects`.
function(add_module_library name)
    string(TOLOWER ${name}_objects objects)
    add_compiled(${objects} OBJECT ${ARGN})
    target_link_libraries(${objects} PUBLIC kernel Graphix2)
    if(FUZZING)
        return()
    endif()
    add_library(${name} SHARED)
    target_link_libraries(${name} PRIVATE ${objects})
    # Nothing refers to the base library's load-time objects, such as the log file's size check and the mailer.
    set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE_kernel WHOLE_ARCHIVE)
    if(WIN32)
        target_link_options(${name} PRIVATE LINKER:--exclude-all-symbols) # all but the dllexport ones
    else()
        target_link_options(${name} PRIVATE LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/exports.map LINKER:-z,defs)
    endif()
    add_dependencies(binaries ${name})
endfunction()

# Everything that is loaded or started at run time.
add_custom_target(binaries)

# A stand-in library in bin/.
function(add_loadable name folder)
    add_compiled(${name} SHARED FOLDERS ${folder} ${ARGN})
    if(NOT WIN32)
        target_link_options(${name} PRIVATE LINKER:--exclude-libs,ALL)
    endif()
    set_property(GLOBAL APPEND PROPERTY STANDIN_BINARIES ${name})
    add_dependencies(binaries ${name})
endfunction()

# A stand-in program in bin/.
function(add_program name folder)
    find_sources(FOLDERS ${folder} ${ARGN})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    target_precompile_headers(${name} REUSE_FROM standard_headers)
    if(NOT name STREQUAL orbhost)
        set_property(GLOBAL APPEND PROPERTY STANDIN_BINARIES ${name})
    endif()
    add_dependencies(binaries ${name})
endfunction()
