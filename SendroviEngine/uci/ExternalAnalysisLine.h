#pragma once

#include "rules/Move.h"
#include "rules/Position.h"
#include "uci/UCILine.h"

#include <optional>
#include <string>
#include <vector>

namespace sendrovi {

// One analysis line of an outside engine as the user sees it.
struct ExternalAnalysisLine {
    int rank = 1;            // the line's multipv number
    int depth = 0;
    std::string evaluation;  // "+0.35", "Matt in 2", "wird in 3 mattgesetzt", "?"
    std::optional<int> centipawns; // the engine's score, side to move's view, when it gave one
    std::optional<int> mateIn;     // moves to mate; 0 or negative: the side to move is mated
    std::vector<Move> moves; // the legal prefix of the line's principal variation
    std::string text;        // numbered SAN of `moves`

    int id() const { return rank; }

    // The display form of `line`, computed for `position`; the principal variation is cut at
    // its first move that is not legal.
    static ExternalAnalysisLine make(const UCILine& line, const Position& position);

    bool operator==(const ExternalAnalysisLine&) const = default;
};

} // namespace sendrovi
