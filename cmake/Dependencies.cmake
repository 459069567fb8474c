# Third-party code as the targets lua, minizip and googletest. What the system has no usable binary of is built from
# Debian's source packages.

# Sets `result` to the folder that holds the unpacked source package.
function(fetch_source package result)
    execute_process(COMMAND ${PROJECT_SOURCE_DIR}/cmake/fetch-package source ${package}
        OUTPUT_VARIABLE folder OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${result} ${folder} PARENT_SCOPE)
endfunction()

# Host and modules must share one Lua: two static copies corrupt each other's tables.
if(WIN32)
    fetch_source(lua5.1 LUA_SOURCE)
    file(GLOB sources ${LUA_SOURCE}/src/l*.c)
    list(FILTER sources EXCLUDE REGEX "/luac?\\.c$")
    add_library(lua SHARED ${sources})
    set_target_properties(lua PROPERTIES OUTPUT_NAME lua5.1)
    target_compile_definitions(lua PRIVATE LUA_BUILD_AS_DLL)
    target_compile_options(lua PRIVATE -w)
    target_include_directories(lua SYSTEM INTERFACE ${LUA_SOURCE}/src ${LUA_SOURCE}/etc)
else()
    find_path(LUA_INCLUDE_DIR lua.hpp PATH_SUFFIXES lua5.1 REQUIRED)
    find_library(LUA_LIBRARY lua5.1 REQUIRED)
    add_library(lua INTERFACE)
    target_include_directories(lua SYSTEM INTERFACE ${LUA_INCLUDE_DIR})
    target_link_libraries(lua INTERFACE ${LUA_LIBRARY})
endif()

# Debian's own minizip cannot read an encrypted entry, and on 64 bits writes ones that unzip rejects.
fetch_source(zlib ZLIB_SOURCE)
set(minizip ${ZLIB_SOURCE}/contrib/minizip)
file(READ ${minizip}/unzip.c text)
string(REGEX REPLACE "#[ \t]*define NOUNCRYPT" "" text "${text}")
file(WRITE ${PROJECT_BINARY_DIR}/minizip/unzip.c.in "${text}")
configure_file(${PROJECT_BINARY_DIR}/minizip/unzip.c.in minizip/unzip.c COPYONLY)
add_library(minizip STATIC ${minizip}/ioapi.c ${minizip}/zip.c ${PROJECT_BINARY_DIR}/minizip/unzip.c)
target_compile_options(minizip PRIVATE -w -fno-sanitize=undefined)
target_include_directories(minizip SYSTEM PRIVATE ${minizip} INTERFACE ${ZLIB_SOURCE}/contrib) # <minizip/zip.h>
# zipOpen keeps this buffer on the stack, and after a stack overflow the log is packed on one of only 64 KB.
target_compile_definitions(minizip PRIVATE Z_BUFSIZE=4096)
target_link_libraries(minizip PUBLIC z)

if(NOT FUZZING)
    # Built with our own flags, so that the sanitizers see both sides of every call.
    find_path(GOOGLETEST_SOURCE src/gtest-all.cc PATHS /usr/src/googletest/googletest NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    add_library(googletest STATIC EXCLUDE_FROM_ALL ${GOOGLETEST_SOURCE}/src/gtest-all.cc)
    target_compile_options(googletest PRIVATE -w -O0)
    target_include_directories(googletest SYSTEM PRIVATE ${GOOGLETEST_SOURCE} PUBLIC ${GOOGLETEST_SOURCE}/include)
endif()
