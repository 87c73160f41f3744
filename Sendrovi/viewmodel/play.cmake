# Games against the engine, the trainer, online and library puzzles, and game analysis.
target_sources(SendroviCore PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AnalysisExport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameRules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OutsideEngine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SavedGameSession.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrainerRules.cpp
)
