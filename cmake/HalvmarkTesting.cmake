# halvmark_add_test(NAME SOURCES ... [LIBS ...] [LABELS ...])
# One GoogleTest executable; its tests are registered with CTest under the given labels.
# Label "engine": runs in the AddressSanitizer build. Label "tsan": runs in the ThreadSanitizer build.
function(halvmark_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${name} PRIVATE
        HALVMARK_SHARED_DIR="${HALVMARK_SHARED_DIR}"
        HALVMARK_BINARY_DIR="${CMAKE_BINARY_DIR}")
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 600)
    # Labels are set by a script that runs after discovery: passed through PROPERTIES, a list of
    # two labels loses its separator on the way and the second label is read as a property name.
    set(labels_script "${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake")
    file(WRITE "${labels_script}"
        "if(${name}_TESTS)\n"
        "  set_tests_properties(\${${name}_TESTS} PROPERTIES LABELS \"${ARG_LABELS}\")\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${labels_script}")
endfunction()
