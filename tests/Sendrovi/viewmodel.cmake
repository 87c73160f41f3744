halvmark_add_test(app_viewmodel_tests OWN_MAIN
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/ViewModelHarness.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/SignalCounter.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/ConstructionTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/SettingsTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/TaskRuleTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/RealEngineTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/ExternalEngineTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/BoardInputTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/SteppingTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/TypesTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/AnalysisExportTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/AnalysisTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/GameRulesTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/OutsideEngineTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/OnlineTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/OutsideOpponentTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/PlayTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/SavedGameSessionTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/SessionTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/StoredDataTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/TrainerRulesTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/TrainerTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/NotificationTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/TrainerVerdictTests.cpp
    LIBS SendroviTestSupport SendroviTestMainGui
    LONG
        "^Trainer[.]EveryFirstMoveOfTheBuiltInMatesGetsTheProversVerdict$"
        "^TrainerVerdicts[.](AMoveAsGoodAsTheLinesIsAnAlternative|TableMatesAreJudgedByTheTablesDistance|AlternativesAreWeighedAsDeepAsTheLine|LinesAndVerdictsAreTheSameOnABusyMachine)$"
        "^Analysis[.](ProgressOfASupersededAnalysisIsDropped|TheBuiltInAnalysisIsTheSameOnEveryRun)$"
    LABELS app headless)
set_target_properties(app_viewmodel_tests PROPERTIES AUTOMOC ON)
# Editor, PGN and export commands of the workspace.
target_sources(app_viewmodel_tests PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/viewmodel/EditorTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/viewmodel/PgnTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/viewmodel/ExportCommandTests.cpp
)
