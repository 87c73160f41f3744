halvmark_add_test(book_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/OpeningBookTests.cpp
    LIBS SendroviEngine
    LABELS engine)

halvmark_add_test(book_shared_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/OpeningBookSharedTests.cpp
    LIBS SendroviEngine
    LABELS engine tsan)
