# Widget tests of every panel, sheet and window of the panels library, over a real view model on
# the offscreen platform, and the panels' pure formatting functions.
halvmark_add_test(app_panels_tests OWN_MAIN
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/panels/GermanLocale.cpp
        ${CMAKE_CURRENT_LIST_DIR}/panels/EditorPanelTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/panels/ExternalEngineCardTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/panels/GameSheetTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/panels/MainWindowPanelsTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/panels/PanelFormattingTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/panels/PanelKitTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/panels/PanelWidthTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/panels/PlayPanelTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/panels/PuzzleSheetTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/panels/ResultTextsTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/panels/ResultsCardTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/panels/SettingsWindowTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/panels/SolverCardsTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/panels/TacticsTrainerViewTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/panels/TrainerPanelTextsTests.cpp
    LIBS SendroviPanels SendroviWidgetTestSupport SendroviTestMainWidgets
    LABELS app)
set_target_properties(app_panels_tests PROPERTIES AUTOMOC ON)
# The width test loads each language's string table.
add_dependencies(app_panels_tests SendroviTranslations)
