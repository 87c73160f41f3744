#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rules/ChessTypes.h"
#include "search/SearchTypes.h"

namespace sendrovi {

// The limits of one "go" command. Times are in seconds; the protocol's milliseconds are
// divided by 1000 while parsing.
struct UCIGoLimits {
    std::optional<int> depth;
    std::optional<double> movetime;
    std::optional<double> whiteTime;
    std::optional<double> blackTime;
    double whiteIncrement = 0;
    double blackIncrement = 0;
    std::optional<int> movesToGo;
    bool infinite = false;
    // "ponder": searched without limits until "ponderhit" turns the clock on.
    bool ponder = false;
    // "nodes": nodes of every thread together, at least 1.
    std::optional<std::uint64_t> nodes;
    // "mate": a mate in so many moves is looked for, at least 1.
    std::optional<int> mate;
    // "searchmoves": the moves after it up to the next key, as given.
    std::vector<std::string> searchMoves;

    // The deepest iteration that "depth" and "mate" allow (a mate in m moves is seen at depth
    // 2m - 1), or none.
    std::optional<int> depthLimit() const;

    // The tokens of a "go" line after the command word. Never fails: unusable values leave
    // their field unset (or the increment at 0). Out-of-range numbers ("1e300", "nan",
    // negative depths) are clamped before any conversion to an integer.
    static UCIGoLimits parse(const std::vector<std::string>& tokens);

    // The (soft, hard) time budget in seconds for the side to move, or none without a clock
    // for that side or with "infinite". Only tuning.divisor is used.
    std::optional<std::pair<double, double>> timeLimits(Color sideToMove, double overhead,
                                                        const TimeTuning& tuning) const;

    // The soft value of timeLimits with the standard tuning.
    std::optional<double> budget(Color sideToMove, double overhead) const;

    bool operator==(const UCIGoLimits&) const = default;
};

} // namespace sendrovi
