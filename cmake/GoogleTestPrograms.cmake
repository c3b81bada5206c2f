# GoogleTest for the test programs, and how CTest lists their tests: each test on its own where
# the programs run natively, the whole program as one test where they run under an emulator
# (Wine for the Windows build), whose every start costs seconds.
find_package(GTest REQUIRED)
include(GoogleTest)

# barvohm_add_gtests(TARGET [PROPERTIES name value ...])
function(barvohm_add_gtests target)
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${target} COMMAND ${target})
        if(ARGN)
            set_tests_properties(${target} ${ARGN})
        endif()
    else()
        gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${ARGN})
    endif()
endfunction()
