halvmark_add_test(app_models_tests OWN_MAIN
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/AppTestMain.cpp
        ${CMAKE_CURRENT_LIST_DIR}/LoopbackHttpServer.cpp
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
    LIBS SendroviCore Qt6::Network
    LABELS app)
set_target_properties(app_models_tests PROPERTIES AUTOMOC ON)
