halvmark_add_test(search_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/TranspositionTableTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SearchTypesTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MoveOrderingTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/TreeSearchTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SearchEngineTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/TableFiftyMoveTests.cpp
    LIBS SendroviEngine
    LABELS engine tsan)
