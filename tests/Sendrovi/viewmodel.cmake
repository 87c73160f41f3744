halvmark_add_test(app_viewmodel_tests OWN_MAIN
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/ViewModelTestMain.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/ViewModelHarness.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/ConstructionTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/SettingsTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/TaskRuleTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/RealEngineTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/ExternalEngineTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/BoardInputTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/SteppingTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/viewmodel/TypesTests.cpp
    LIBS SendroviCore Qt6::Gui
    LABELS app)
set_target_properties(app_viewmodel_tests PROPERTIES AUTOMOC ON)
target_include_directories(app_viewmodel_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
# Editor, PGN and export commands of the workspace.
target_sources(app_viewmodel_tests PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/viewmodel/EditorTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/viewmodel/PgnTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/viewmodel/ExportCommandTests.cpp
)
