halvmark_add_test(notation_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/NotationTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/GameResultTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/PGNReaderTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/PGNWriterTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SANMatcherTests.cpp
    LIBS SendroviEngine
    LABELS engine)
target_compile_definitions(notation_tests PRIVATE
    NOTATION_TEST_DATA="${CMAKE_CURRENT_LIST_DIR}/pgn")
