# The two kinds of target that the project is made of.

include(GoogleTest)

# sevenfold_layer(NAME [LIBRARY...]): the library of src/NAME. A main.cpp there is a program's and is left out.
function(sevenfold_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(scope INTERFACE)
    if(sources)
        add_library(${name} STATIC ${sources})
        set(scope PUBLIC)
    else()
        add_library(${name} INTERFACE)
    endif()
    target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/include)
    target_link_libraries(${name} ${scope} ${ARGN})
endfunction()

# sevenfold_tests(LAYER [LIBRARY...]): the program LAYER_tests from tests/LAYER. Each test runs in a process of its
# own, in the root of the source tree, and carries the label LAYER.
function(sevenfold_tests layer)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${layer}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${layer}_tests ${sources})
    target_include_directories(${layer}_tests PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${layer}_tests PRIVATE ${layer} ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${layer}_tests
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        PROPERTIES LABELS ${layer})
endfunction()
