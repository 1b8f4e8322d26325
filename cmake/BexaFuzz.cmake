# Fuzz harnesses: one executable per parser of outside input, each defining
# LLVMFuzzerTestOneInput. With BEXA_FUZZ (clang only) every object carries libFuzzer's coverage
# hooks plus the address and undefined-behaviour sanitizers, and the harnesses link libFuzzer's
# own main. Without it the same harnesses link a small replay driver and CTest runs each over
# its seed corpus, so every input that once broke a parser stays in the normal test run.

option(BEXA_FUZZ "Build the fuzz harnesses with libFuzzer and sanitizers (clang only)" OFF)

if(BEXA_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "BEXA_FUZZ needs clang (the fuzz preset sets clang++-14)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined
        -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

set(BEXA_FUZZ_CORPUS_DIR ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus)

# bexa_add_fuzz_harness(<corpus name> SOURCES <files> LIBS <features and libraries>)
# builds fuzz_<corpus name>, whose seeds live in tests/fuzz/corpus/<corpus name>/.
function(bexa_add_fuzz_harness corpus)
    cmake_parse_arguments(H "" "" "SOURCES;LIBS" ${ARGN})
    set(name fuzz_${corpus})
    bexa_feature_link_list(linked ${H_LIBS})
    add_executable(${name} ${H_SOURCES})
    target_link_libraries(${name} PRIVATE ${linked} bexa_desktop_stand_ins_arm)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    if(BEXA_FUZZ)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    else()
        target_sources(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/FuzzReplayMain.cpp)
        add_test(NAME ${name} COMMAND ${name} ${BEXA_FUZZ_CORPUS_DIR}/${corpus})
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "${BEXA_TEST_ENVIRONMENT}" TIMEOUT 120 LABELS fuzz)
        bexa_test_memory(${name} ${BEXA_TEST_PROGRAM_MIB})
    endif()
    set_property(GLOBAL APPEND PROPERTY BEXA_FUZZ_HARNESSES ${name})
    if(NOT TARGET bexa_fuzz_harnesses)
        add_custom_target(bexa_fuzz_harnesses)
    endif()
    add_dependencies(bexa_fuzz_harnesses ${name})
endfunction()
