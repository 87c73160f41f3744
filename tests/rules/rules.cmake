halvmark_add_test(rules_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/AttackTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/BasicTypesTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/FENTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MoveGeneratorTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/PerftTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/PositionTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/UCIMoveTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ZobristTests.cpp
    LIBS SendroviEngine
    LABELS engine)
# Deep perft counts only where they run in seconds: optimised builds without sanitizers.
if(NOT HALVMARK_SANITIZE AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
    target_compile_definitions(rules_tests PRIVATE HALVMARK_DEEP_PERFT=1)
endif()

halvmark_add_test(rules_shared_tables_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/SharedTablesTests.cpp
    LIBS SendroviEngine
    LABELS engine tsan)
