target_sources(SendroviEngine PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/RatingEstimate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../uci/MatchScore.cpp
)
