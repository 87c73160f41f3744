target_sources(SendroviEngine PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AvailableMemory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UCIGoLimits.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UCIReport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UCIServer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UCIServerOptions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UCIServerSearch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UCIServerTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UCITokens.cpp
)
