# One helper makes every feature folder look alike: a library plus a QML module whose sources
# are the folder's own files, so adding a file never means editing a list.
#
# On the desktop the feature libraries are shared, so the feature code is linked once and not
# into each of the many test programs; the QML types register themselves when a library loads
# and the plugins stay optional. BEXA_SHARED_FEATURES=OFF builds them static, as a phone build
# needs, and then every consumer links the static plugins too.
if(BEXA_SHARED_FEATURES)
    set(BEXA_LIBRARY_TYPE SHARED)
else()
    set(BEXA_LIBRARY_TYPE STATIC)
endif()

# The libraries a consumer of the given feature targets links: with static features the
# static QML plugin of each as well, which carries the object that imports it.
function(bexa_feature_link_list out)
    set(linked)
    foreach(lib IN LISTS ARGN)
        list(APPEND linked ${lib})
        if(NOT BEXA_SHARED_FEATURES AND TARGET ${lib}plugin)
            list(APPEND linked ${lib}plugin)
        endif()
    endforeach()
    set(${out} ${linked} PARENT_SCOPE)
endfunction()

set(BEXA_TEST_ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen"
    "QT_QUICK_BACKEND=software"
    "QT_QUICK_CONTROLS_STYLE=Basic"
    "XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime"
    # No secret service of the session is reached: the key store is the owner-only file.
    "DBUS_SESSION_BUS_ADDRESS=unix:path=${CMAKE_BINARY_DIR}/xdg-runtime/no-bus"
    "BEXA_ANIMATION_SPEED=0"
    "QML_IMPORT_PATH=${CMAKE_BINARY_DIR}/qml")
if(BEXA_SANITIZE)
    # The web engine's own allocator trips the new/delete size check inside Chromium.
    list(APPEND BEXA_TEST_ENVIRONMENT
        "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp"
        "ASAN_OPTIONS=new_delete_type_mismatch=0")
endif()
# Under the sanitizers a test program holds about 3.3 GB of its own (the instrumented feature
# libraries' data alone take 2 GB once relocated), so more at once than memory holds get killed
# by the kernel at random. CTest is told what memory the machine has (a resource file the
# sanitizer test preset names) and what each test takes, and starts no more at once than fit.
set(BEXA_TEST_PROGRAM_MIB 3500)
if(BEXA_SANITIZE)
    cmake_host_system_information(RESULT machine_mib QUERY TOTAL_PHYSICAL_MEMORY)
    # Left for the system and the libraries' shared pages.
    math(EXPR BEXA_TEST_MEMORY_MIB "${machine_mib} - 3000")
    if(BEXA_TEST_MEMORY_MIB LESS BEXA_TEST_PROGRAM_MIB)
        set(BEXA_TEST_MEMORY_MIB ${BEXA_TEST_PROGRAM_MIB})
    endif()
    file(WRITE ${CMAKE_BINARY_DIR}/test-memory.json
        "{\"version\": {\"major\": 1, \"minor\": 0}, \"local\": [{\"memory\": "
        "[{\"id\": \"0\", \"slots\": ${BEXA_TEST_MEMORY_MIB}}]}]}\n")
endif()

# bexa_test_memory(<test> <MiB>): what the test holds at most under the sanitizers, its children
# included; a test asking more than the machine has runs alone.
function(bexa_test_memory test mib)
    if(NOT BEXA_SANITIZE)
        return()
    endif()
    if(mib GREATER BEXA_TEST_MEMORY_MIB)
        set(mib ${BEXA_TEST_MEMORY_MIB})
    endif()
    set_tests_properties(${test} PROPERTIES RESOURCE_GROUPS "memory:${mib}")
endfunction()

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/xdg-runtime)
file(CHMOD ${CMAKE_BINARY_DIR}/xdg-runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# AutoMoc keeps no record of a header it has never seen, so a new header-only Q_OBJECT class
# would miss moc in an existing build tree; a changed file list forces AutoMoc to run again.
function(bexa_refresh_automoc target files)
    string(SHA1 digest "${files}")
    if(NOT "${digest}" STREQUAL "${BEXA_AUTOMOC_DIGEST_${target}}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        set(BEXA_AUTOMOC_DIGEST_${target} ${digest} CACHE INTERNAL "")
    endif()
endfunction()

# Every include names its header's path from the source root (or from the generated root), so
# a target's only include roots are those two. Qt's type registration is the exception it can't
# avoid: its generated source includes each registered header by its bare name (and Qt adds the
# target's folder for it), so that one generated file alone gets the folders of the headers.
set(BEXA_GENERATED_ROOT ${CMAKE_BINARY_DIR}/generated)
function(bexa_use_source_root target headers)
    get_target_property(dirs ${target} INCLUDE_DIRECTORIES)
    if(dirs)
        list(REMOVE_ITEM dirs ${CMAKE_CURRENT_SOURCE_DIR})
        set_target_properties(${target} PROPERTIES INCLUDE_DIRECTORIES "${dirs}")
    endif()
    target_include_directories(${target} PUBLIC ${BEXA_SOURCE_ROOT} ${BEXA_GENERATED_ROOT})
    set(header_dirs ${CMAKE_CURRENT_SOURCE_DIR})
    foreach(file IN LISTS headers)
        get_filename_component(folder ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
        get_filename_component(folder ${folder} DIRECTORY)
        list(APPEND header_dirs ${folder})
    endforeach()
    list(REMOVE_DUPLICATES header_dirs)
    string(TOLOWER "${target}_qmltyperegistrations.cpp" registrations)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${registrations}
        TARGET_DIRECTORY ${target} PROPERTIES INCLUDE_DIRECTORIES "${header_dirs}")
endfunction()

# bexa_add_feature(<target> URI <uri> [DEPENDS <feature targets>] [LIBS <other libraries>])
function(bexa_add_feature target)
    cmake_parse_arguments(F "" "URI" "DEPENDS;LIBS;QML_DEPENDS" ${ARGN})
    set(dir ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/*.cpp ${dir}/*.h)
    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/*.qml ${dir}/*.js ${dir}/*.mjs)
    file(GLOB_RECURSE resources CONFIGURE_DEPENDS RELATIVE ${dir}
        ${dir}/*.svg ${dir}/*.png ${dir}/*.jpg ${dir}/*.json ${dir}/*.ttf ${dir}/*.otf)
    # The folder's records, events and interfaces build into bexa_contracts, which every
    # feature above core links.
    get_property(contract_files GLOBAL PROPERTY BEXA_CONTRACT_FILES)
    foreach(file IN LISTS sources)
        if(${dir}/${file} IN_LIST contract_files)
            list(REMOVE_ITEM sources ${file})
        endif()
    endforeach()
    if(TARGET bexa_contracts)
        list(APPEND F_DEPENDS bexa_contracts)
    endif()
    list(SORT sources)
    list(SORT qml_files)

    foreach(file IN LISTS qml_files)
        file(STRINGS ${dir}/${file} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    # Qt's own modules come first, so the tools resolve C++ bases such as QQuickItem and the
    # controls the screens use.
    set(dependency_uris QtQuick QtQuick.Controls ${F_QML_DEPENDS})
    foreach(dep IN LISTS F_DEPENDS)
        get_property(uri GLOBAL PROPERTY BEXA_URI_${dep})
        list(APPEND dependency_uris ${uri})
    endforeach()

    qt_add_library(${target} ${BEXA_LIBRARY_TYPE})
    bexa_refresh_automoc(${target} "${sources}")
    qt_add_qml_module(${target}
        URI ${F_URI}
        VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        SOURCES ${sources}
        QML_FILES ${qml_files}
        RESOURCES ${resources}
        DEPENDENCIES ${dependency_uris})
    set_property(GLOBAL PROPERTY BEXA_URI_${target} ${F_URI})
    set_property(GLOBAL APPEND PROPERTY BEXA_FEATURES ${target})

    # Includes name a header by its path from the source root; see bexa_use_source_root.
    bexa_use_source_root(${target} "${sources}")

    bexa_feature_link_list(features ${F_DEPENDS})
    target_link_libraries(${target} PUBLIC
        Qt6::Core Qt6::Gui Qt6::Network Qt6::Xml Qt6::Qml Qt6::Quick Qt6::QuickControls2
        ${features} ${F_LIBS})
endfunction()

# bexa_add_tests(LIBS <features and libraries>): one Qt Test executable per tst_*.cpp below
# the current folder, each registered with CTest and run offscreen.
function(bexa_add_tests)
    cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
    bexa_feature_link_list(features ${T_LIBS})
    set(linked bexa_test_support Qt6::Test Qt6::QuickTest ${features})
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    foreach(test_source IN LISTS tests)
        get_filename_component(name ${test_source} NAME_WE)
        add_executable(${name} ${test_source} $<TARGET_OBJECTS:bexa_qml_guard_arm>)
        target_link_libraries(${name} PRIVATE ${linked} bexa_desktop_stand_ins_arm)
        # A feature's shared test harness is named by its path from the tests' root.
        target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
        target_compile_definitions(${name} PRIVATE
            BEXA_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
            BEXA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
            BEXA_BINARY_DIR="${CMAKE_BINARY_DIR}")
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${BEXA_TEST_ENVIRONMENT}" TIMEOUT 300)
        bexa_test_memory(${name} ${BEXA_TEST_PROGRAM_MIB})
    endforeach()
endfunction()

# bexa_add_benchmark(<name> SOURCES <files> LIBS <libraries> [SHORT_RUN <argument>])
# SHORT_RUN: one more argument of the short pass among the tests, such as a filter that keeps
# one ratio of a benchmark that takes long to run whole.
function(bexa_add_benchmark name)
    cmake_parse_arguments(B "" "SHORT_RUN" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${B_SOURCES})
    bexa_feature_link_list(features ${B_LIBS})
    target_link_libraries(${name} PRIVATE benchmark::benchmark ${features} bexa_desktop_stand_ins_arm)
    # One short pass among the tests, so that a benchmark that hangs, crashes or loses its ratio
    # line shows before anyone needs its figures.
    add_test(NAME ${name}
             COMMAND ${CMAKE_COMMAND} -DBENCHMARK=$<TARGET_FILE:${name}> "-DEXTRA=${B_SHORT_RUN}"
                     -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/RunBenchmarkOnce.cmake)
    set_tests_properties(${name} PROPERTIES LABELS benchmark ENVIRONMENT "${BEXA_TEST_ENVIRONMENT}"
                                            TIMEOUT 120)
endfunction()
