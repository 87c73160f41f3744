#pragma once

#include "uci/MatchScore.h"

#include <optional>
#include <string>
#include <vector>

namespace sendrovi {

// Performance rating from results against opponents of known rating: the rating whose expected
// score under the logistic Elo model equals the points scored.
struct RatingEstimate {
    struct Result {
        std::string opponent; // shown only; no part of the computation
        double opponentRating = 0.0;
        MatchScore score;

        // Opponent rating plus the Elo difference of this score alone.
        double performance() const;

        friend bool operator==(const Result&, const Result&) = default;
    };

    double rating = 0.0;
    double margin = 0.0; // half-width of the 95 % interval; +infinity after a perfect or zero score
    std::int64_t games = 0;

    // Nothing when the results hold no game at all.
    static std::optional<RatingEstimate> estimate(const std::vector<Result>& results);

    friend bool operator==(const RatingEstimate&, const RatingEstimate&) = default;
};

} // namespace sendrovi
