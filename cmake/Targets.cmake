# One folder is one target, made of every source file in it.

function(vendaro_folder_sources result folder)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# vendaro_add_library(<name> [QT] [OBJECT] [FOLDER <dir>] [LINKS <targets>...])
# The folder's main.cpp, if it has one, is left for a program to use.
function(vendaro_add_library name)
    cmake_parse_arguments(ARG "QT;OBJECT" "FOLDER" "LINKS" ${ARGN})
    vendaro_folder_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER})
    if(ARG_OBJECT)
        add_library(${name} OBJECT ${sources})
    else()
        add_library(${name} STATIC ${sources})
    endif()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE vendaro_warnings)
    set_target_properties(${name} PROPERTIES AUTOMOC ${ARG_QT})
endfunction()

# vendaro_add_tests(<name> LINKS <targets>... [PROPERTIES <name> <value>...])
# The folder's GoogleTest program.
function(vendaro_add_tests name)
    cmake_parse_arguments(ARG "" "" "LINKS;PROPERTIES" ${ARGN})
    vendaro_folder_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gmock vendaro_warnings)
    # Test bodies gain nothing from the optimiser, and take twice as long to compile with it.
    target_compile_options(${name} PRIVATE -O0)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 600 ${ARG_PROPERTIES})
endfunction()

function(vendaro_add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
