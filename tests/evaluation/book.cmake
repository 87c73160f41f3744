halvmark_add_test(book_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/OpeningBookTests.cpp
    LIBS SendroviEngine
    LABELS engine)
