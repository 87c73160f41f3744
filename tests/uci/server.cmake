halvmark_add_test(uciserver_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/AvailableMemoryTests.cpp
            ${CMAKE_CURRENT_LIST_DIR}/UCIGoLimitsTests.cpp
            ${CMAKE_CURRENT_LIST_DIR}/UCIReportTests.cpp
            ${CMAKE_CURRENT_LIST_DIR}/UCIServerTests.cpp
            ${CMAKE_CURRENT_LIST_DIR}/UCIServerResourceTests.cpp
            ${CMAKE_CURRENT_LIST_DIR}/UCIServerMateTests.cpp
    LIBS SendroviEngine
    LABELS engine tsan)

# Drives the built program through pipes, so the program must be built first.
halvmark_add_test(uciserver_transcript_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/UCITranscriptTests.cpp
            ${CMAKE_CURRENT_LIST_DIR}/UCISyzygyTranscriptTests.cpp
            ${CMAKE_CURRENT_LIST_DIR}/EngineProcess.cpp
    LIBS SendroviEngine
    LABELS engine tsan)
add_dependencies(uciserver_transcript_tests halvmark-uci)

# halvmark-uci's Fathom entry points, with a library that is never there.
halvmark_add_test(fathom_loader_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/FathomLoaderTests.cpp
            ${CMAKE_SOURCE_DIR}/halvmark-uci/FathomLoader.cpp
    LIBS SendroviEngine ${CMAKE_DL_LIBS}
    LABELS engine)
set_target_properties(fathom_loader_tests PROPERTIES HALVMARK_LOADS_FATHOM ON)
target_compile_definitions(fathom_loader_tests PRIVATE
    HALVMARK_FATHOM_LIBRARY="libfathom-missing-on-purpose.so.1")

# halvmark-uci is copied to other machines on its own: it may need only the C and C++
# runtimes (sanitizer builds add their own runtime, so they leave this out).
if(NOT HALVMARK_SANITIZE AND CMAKE_READELF)
    halvmark_test_selected(selected engine)
    if(selected)
        string(JOIN "," runtimes libc.so.6 libm.so.6 libdl.so.2 libpthread.so.0
                                 ld-linux-x86-64.so.2 libstdc++.so.6 libgcc_s.so.1)
        add_test(NAME halvmark_uci_needs_only_the_runtimes
            COMMAND ${CMAKE_COMMAND} -DREADELF=${CMAKE_READELF}
                    -DPROGRAM=$<TARGET_FILE:halvmark-uci> -DALLOWED=${runtimes}
                    -P ${CMAKE_CURRENT_LIST_DIR}/ProgramNeeds.cmake)
        set_tests_properties(halvmark_uci_needs_only_the_runtimes PROPERTIES LABELS engine)
    endif()
endif()
