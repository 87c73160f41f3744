halvmark_add_test(problems_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ProblemSolverTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MateProverTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/GameAnalysisTests.cpp
    LIBS SendroviEngine
    LONG
        "^GameAnalyzer[.]OperaGameNc3IsNoBlunderAndNbd7IsNotJudged$"
    LABELS engine)

# The threaded parts: the tuner's parallel error sums, also run under ThreadSanitizer.
halvmark_add_test(problems_threads_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/EvalTunerTests.cpp
    LIBS SendroviEngine
    LABELS engine tsan)
