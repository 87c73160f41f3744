# Widget tests of the solver cards, the settings window and the help window.
if(TARGET SendroviPanels)
    find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
    halvmark_add_test(app_panels_tests OWN_MAIN
        SOURCES
            ${CMAKE_CURRENT_LIST_DIR}/panels/PanelTestMain.cpp
            ${CMAKE_CURRENT_LIST_DIR}/panels/ResultTextsTests.cpp
            ${CMAKE_CURRENT_LIST_DIR}/panels/SolverCardsTests.cpp
            ${CMAKE_CURRENT_LIST_DIR}/panels/ResultsCardTests.cpp
            ${CMAKE_CURRENT_LIST_DIR}/panels/ExternalEngineCardTests.cpp
            ${CMAKE_CURRENT_LIST_DIR}/panels/SettingsWindowTests.cpp
            ${CMAKE_CURRENT_LIST_DIR}/panels/MainWindowPanelsTests.cpp
        LIBS SendroviPanels SendroviShell Qt6::Test
        LABELS app)
    set_target_properties(app_panels_tests PROPERTIES AUTOMOC ON)
    add_dependencies(app_panels_tests halvmark-uci)
endif()
