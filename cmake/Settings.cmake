# Compiler and linker settings. They hold for every target, which lets all of them share the precompiled headers.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_SHARED_LIBRARY_PREFIX_C "")
set(CMAKE_SHARED_LIBRARY_PREFIX_CXX "")
include_directories(${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/Include)

find_program(CCACHE ccache)
if(CCACHE)
    # Paths are hashed relative to the checkout, so that another checkout finds the same objects.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror;-Wno-missing-field-initializers>")
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # Sources are UTF-8; the game's text is GBK. GB18030 gives the same bytes, and also has the micro sign of <chrono>.
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fexec-charset=GB18030>)
    # GCC 12 raises these inside the standard library's own inlined code.
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-restrict> $<$<COMPILE_LANGUAGE:CXX>:-Wno-maybe-uninitialized>)
else()
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

if(WIN32)
    add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX)
    # SSE arithmetic rounds as the native build does; Windows promises a stack aligned to four bytes only.
    add_compile_options(-msse2 -mfpmath=sse -mincoming-stack-boundary=2)
    add_link_options(-static)
else()
    add_compile_options(-fPIC -fno-semantic-interposition -pthread)
    add_link_options(-pthread -fuse-ld=lld)
endif()

if(SANITIZERS)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_compile_options(-fsanitize=${SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${SANITIZERS})
endif()
if(FUZZING)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
