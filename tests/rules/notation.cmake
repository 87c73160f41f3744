halvmark_add_test(notation_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/NotationTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/GameResultTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/PGNReaderTests.cpp
    LIBS SendroviEngine
    LABELS engine)
