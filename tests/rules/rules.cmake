halvmark_add_test(rules_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/BasicTypesTests.cpp
    LIBS SendroviEngine
    LABELS engine)
