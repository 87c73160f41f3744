target_sources(SendroviEngine PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/UCIError.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UCIText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UCILine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UCIOption.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UCIClock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UCILineChannel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EngineProcess.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UCIEngine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UCIEngineRequests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SPRT.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExternalAnalysisLine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MatchConfiguration.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MatchGameResult.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MatchPlayer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EngineMatch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrainingDataGenerator.cpp
)
