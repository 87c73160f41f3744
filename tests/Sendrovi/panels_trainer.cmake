# Widget tests of the trainer panel and the puzzle library sheets, on the offscreen platform.
if(TARGET SendroviPanels)
    find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
    halvmark_add_test(app_panels_trainer_tests OWN_MAIN
        SOURCES
            ${CMAKE_CURRENT_LIST_DIR}/shell/ShellTestMain.cpp
            ${CMAKE_CURRENT_LIST_DIR}/LoopbackHttpServer.cpp
            ${CMAKE_CURRENT_LIST_DIR}/panels_trainer/TrainerPanelTextsTests.cpp
            ${CMAKE_CURRENT_LIST_DIR}/panels_trainer/TacticsTrainerViewTests.cpp
            ${CMAKE_CURRENT_LIST_DIR}/panels_trainer/SheetTests.cpp
        LIBS SendroviPanels SendroviShell Qt6::Test
        LABELS app)
    set_target_properties(app_panels_trainer_tests PROPERTIES AUTOMOC ON)
    target_include_directories(app_panels_trainer_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endif()
