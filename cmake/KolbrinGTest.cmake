include(GoogleTest)

# A GoogleTest program whose cases ctest lists and runs one by one, named
# <program>.<suite>.<case> (a parameterised case by its row's name, not its value).
# The cases are listed when ctest runs rather than after the build, so building
# never runs a test program; the sanitizer build's programs start slowly, hence
# the generous time for listing. Cases that need an environment get it through
# gtest_discover_tests' PROPERTIES.
function(kolbrin_add_gtest name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE kolbrin_offscreen GTest::gtest_main)
    gtest_discover_tests(${name} TEST_PREFIX ${name}. NO_PRETTY_VALUES
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
