target_sources(SendroviEngine PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/MoveOrdering.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SearchEngine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SearchHelperPool.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SearchTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TimeManagement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TranspositionTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TreeSearch.cpp
)
