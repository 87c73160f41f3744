# Pure-function tables and widget tests of the play, analysis and editor panels (offscreen).
if(TARGET SendroviShell)
    find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
    halvmark_add_test(app_play_panels_tests OWN_MAIN
        SOURCES
            ${CMAKE_CURRENT_LIST_DIR}/shell/ShellTestMain.cpp
            ${CMAKE_CURRENT_LIST_DIR}/panels_play/PanelFormattingTests.cpp
            ${CMAKE_CURRENT_LIST_DIR}/panels_play/EditorPanelTests.cpp
            ${CMAKE_CURRENT_LIST_DIR}/panels_play/PlayPanelTests.cpp
            ${CMAKE_CURRENT_LIST_DIR}/panels_play/SheetTests.cpp
        LIBS SendroviShell Qt6::Test
        LABELS app)
endif()
if(TARGET app_play_panels_tests AND TARGET halvmark-uci)
    add_dependencies(app_play_panels_tests halvmark-uci)
    target_compile_definitions(app_play_panels_tests PRIVATE
        HALVMARK_UCI_PATH="$<TARGET_FILE:halvmark-uci>")
endif()
