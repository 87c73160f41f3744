target_sources(SendroviEngine PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/GameResult.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Notation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PGNGame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PGNReader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PGNText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PGNTokenizer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PGNWriter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SANMatcher.cpp
)
