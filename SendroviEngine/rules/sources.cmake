target_sources(SendroviEngine PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Bitboard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BoundedFileReader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ChessTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FEN.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Move.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MoveGenerator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MoveUCI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Perft.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Position.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrecomputedAttacks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Reachability.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Square.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextTrim.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UserText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Zobrist.cpp
)
