halvmark_add_test(rating_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/MatchScoreTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/RatingEstimateTests.cpp
    LIBS SendroviEngine
    LABELS engine)
