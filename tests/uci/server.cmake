halvmark_add_test(uciserver_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/AvailableMemoryTests.cpp
            ${CMAKE_CURRENT_LIST_DIR}/UCIGoLimitsTests.cpp
            ${CMAKE_CURRENT_LIST_DIR}/UCIReportTests.cpp
            ${CMAKE_CURRENT_LIST_DIR}/UCIServerTests.cpp
            ${CMAKE_CURRENT_LIST_DIR}/UCIServerResourceTests.cpp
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
