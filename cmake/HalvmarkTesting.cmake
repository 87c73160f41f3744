# halvmark_add_test(NAME [OWN_MAIN] SOURCES ... [LIBS ...] [LABELS ...])
# One GoogleTest executable; its tests are registered with CTest under the given labels.
# OWN_MAIN: the sources bring their own main() (e.g. one that creates a QCoreApplication).
# Every test links HalvmarkTestSupport (tests/support). The test reuses its family's precompiled
# header (HalvmarkPrecompiled.cmake).
# Label "engine": runs in the AddressSanitizer build. Label "tsan": runs in the ThreadSanitizer
# build. Label "headless": the application's suites without widgets, which run in both.
# LONG: patterns of tests that repeat a whole search or installation many times over; they get
# the label "long" as well, and the sanitizer builds leave them out (the same code runs there
# in the suite's shorter tests), which keeps the test command within CI's time.
# With HALVMARK_TEST_LABEL set to a list of labels (the sanitizer builds), suites carrying none
# of them stay out of the default build and out of CTest (the target still exists, so fragments
# may configure it).
function(halvmark_add_test name)
    cmake_parse_arguments(ARG "OWN_MAIN" "" "SOURCES;LIBS;LABELS;LONG" ${ARGN})
    halvmark_test_selected(selected ${ARG_LABELS})
    set(skipped FALSE)
    if(NOT selected)
        set(skipped TRUE)
        add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES})
    else()
        add_executable(${name} ${ARG_SOURCES})
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} HalvmarkTestSupport GTest::gtest GTest::gmock)
    if(NOT ARG_OWN_MAIN)
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    target_compile_definitions(${name} PRIVATE
        HALVMARK_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
        HALVMARK_BINARY_DIR="${CMAKE_BINARY_DIR}")
    halvmark_precompile_test(${name} ${ARG_LIBS})
    if(skipped)
        return()
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 600)
    # Labels are set after discovery: a list passed through gtest_discover_tests loses all
    # but its first entry.
    set(label_script "${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake")
    set(long_patterns "")
    foreach(pattern IN LISTS ARG_LONG)
        string(APPEND long_patterns " \"${pattern}\"")
    endforeach()
    file(WRITE "${label_script}"
        "foreach(t IN LISTS ${name}_TESTS)\n"
        "  set(labels \"${ARG_LABELS}\")\n"
        "  foreach(pattern IN ITEMS${long_patterns})\n"
        "    if(t MATCHES \"\${pattern}\")\n"
        "      list(APPEND labels long)\n"
        "      break()\n"
        "    endif()\n"
        "  endforeach()\n"
        "  set_tests_properties(\"\${t}\" PROPERTIES LABELS \"\${labels}\")\n"
        "endforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${label_script}")
endfunction()

# halvmark_test_selected(OUT LABEL...): whether a test with these labels belongs to this build
# (every test does unless HALVMARK_TEST_LABEL names labels).
function(halvmark_test_selected out)
    set(selected TRUE)
    if(HALVMARK_TEST_LABEL)
        set(selected FALSE)
        foreach(label IN LISTS ARGN)
            if(label IN_LIST HALVMARK_TEST_LABEL)
                set(selected TRUE)
            endif()
        endforeach()
    endif()
    set(${out} ${selected} PARENT_SCOPE)
endfunction()
