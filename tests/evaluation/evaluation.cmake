halvmark_add_test(evaluation_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/EvalWeightsTests.cpp
    LIBS SendroviEngine
    LABELS engine)
