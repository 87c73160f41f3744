target_sources(SendroviEngine PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/OpeningBook.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OpeningBookLines.cpp
)
