/*
 * Moves the vector and string arguments into the fields. When no lines are given but a best move
 * is, it builds a rank-1 line from the result's own best-line fields, so code reading lines always
 * finds the best line.
 */
#include "search/SearchTypes.h"

#include <utility>

namespace sendrovi {

SearchResult::SearchResult(std::optional<Move> bestMove_, std::vector<Move> principalVariation_,
                           int score_, bool isMate_, std::optional<int> mateInMoves_,
                           int depthReached_, std::uint64_t nodesSearched_, double duration_,
                           std::vector<std::string> pvSAN_, std::string formattedPV_,
                           std::vector<SearchLine> lines_)
    : bestMove(bestMove_), principalVariation(std::move(principalVariation_)), score(score_),
      isMate(isMate_), mateInMoves(mateInMoves_), depthReached(depthReached_),
      nodesSearched(nodesSearched_), duration(duration_), pvSAN(std::move(pvSAN_)),
      formattedPV(std::move(formattedPV_)), lines(std::move(lines_)) {
    // With lines already given, nothing is added, whatever their ranks. Without a best move (no
    // legal move), lines stays empty. The fields are copied rather than moved because the result
    // keeps them too.
    if (lines.empty() && bestMove) {
        lines.push_back(SearchLine{1, bestMove, principalVariation, score, isMate, mateInMoves,
                                   pvSAN, formattedPV});
    }
}

} // namespace sendrovi
