halvmark_add_test(evaluation_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/EvalWeightsTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ClassicEvaluationTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/NNUENetworkTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/NNUEAccumulatorStackTests.cpp
    LIBS SendroviEngine
    LABELS engine)

halvmark_add_test(evaluation_thread_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/EvaluationThreadsTests.cpp
    LIBS SendroviEngine
    LABELS engine tsan)
