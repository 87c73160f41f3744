halvmark_add_test(app_models_tests OWN_MAIN
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/models/AppLanguageTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/models/EngineStrengthTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/models/LibraryPuzzleTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/models/LichessPuzzleTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/models/LichessServiceTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/models/PuzzleLibraryStoreTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/models/PuzzleStoreTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/models/SpokenChessTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/models/TimeControlTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/models/TrainingRecordTests.cpp
    LIBS SendroviTestSupport SendroviTestMainCore
    LABELS app headless)
# The stores read and write UTC dates; run them once more where local time has a
# spring-forward hour, so a date read as local time fails.
halvmark_test_selected(selected app headless)
if(selected)
    add_test(NAME app_models_stores_in_berlin
        COMMAND app_models_tests
            --gtest_filter=PuzzleLibraryStore*:PuzzleStore*:LibraryPuzzle*:TrainingRecord*)
    set_tests_properties(app_models_stores_in_berlin PROPERTIES
        ENVIRONMENT "TZ=Europe/Berlin" LABELS "app;headless" TIMEOUT 600)
endif()
# The exports paint text and use the clipboard, so they run in a GUI application.
halvmark_add_test(app_export_tests OWN_MAIN
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/models/DiagramExportTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/models/PGNFileTextTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/models/UCIInstallerTests.cpp
    LIBS SendroviTestSupport SendroviTestMainGui
    LABELS app headless)
