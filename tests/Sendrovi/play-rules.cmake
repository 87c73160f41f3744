halvmark_add_test(app_play_rules_tests OWN_MAIN
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/AppTestMain.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/AnalysisExportTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/GameRulesTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/OutsideEngineTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/SavedGameSessionTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/TrainerRulesTests.cpp
    LIBS SendroviCore
    LABELS app)
