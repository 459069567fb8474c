# A libFuzzer program for each fuzz/<library>/*Fuzz.cpp, named after the file. The folder's other sources, and those of
# fuzz/support, are linked into each.

add_custom_target(fuzzers)

foreach(library kernel entrygate hintcenter questbook playcore)
    find_sources(FOLDERS fuzz/${library} fuzz/support)
    set(shared ${sources})
    list(FILTER shared EXCLUDE REGEX "Fuzz\\.cpp$")
    list(FILTER sources INCLUDE REGEX "Fuzz\\.cpp$")
    set(links standin)
    if(TARGET ${library}_objects)
        set(links standin ${library}_objects)
    endif()
    add_compiled(${library}_fuzz_support OBJECT FILES ${shared} LINKS ${links})

    foreach(source IN LISTS sources)
        get_filename_component(name ${source} NAME_WE)
        add_executable(${name} ${source})
        target_link_libraries(${name} PRIVATE ${library}_fuzz_support ${links})
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
        target_precompile_headers(${name} REUSE_FROM standard_headers)
        add_dependencies(fuzzers ${name})
    endforeach()
endforeach()
