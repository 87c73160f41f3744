target_sources(SendroviEngine PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/EvalWeights.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EvaluationTables.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PawnHashTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Evaluation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NNUENetwork.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EmbeddedNetwork.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NNUEAccumulatorStack.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NNUETrainingRecord.cpp
)
