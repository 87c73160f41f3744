halvmark_add_test(app_models_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/models/AppLanguageTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/models/EngineStrengthTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/models/LibraryPuzzleTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/models/PuzzleLibraryStoreTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/models/SpokenChessTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/models/TimeControlTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/models/TrainingRecordTests.cpp
    LIBS SendroviCore
    LABELS app)
