target_sources(SendroviEngine PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/GameAnalysisReport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameAnalyzer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameEvaluation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MateProver.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MateVerificationStatus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProblemSolution.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProblemSolver.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SolutionTreeNode.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../evaluation/EvalTuner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../evaluation/ParallelFor.cpp
)
