#pragma once

#include "uci/MatchScore.h"

namespace sendrovi {

// Sequential probability ratio test on a match score: does the counted player lead by `elo1`
// (H1) rather than by `elo0` (H0)? Uses the normal approximation of the trinomial score.
struct SPRT {
    enum class Decision { h0, h1, open };

    double elo0 = 0;
    double elo1 = 0;
    double alpha = 0; // accepted chance of a false H1 decision
    double beta = 0;  // accepted chance of a false H0 decision

    SPRT(double elo0_, double elo1_, double alpha_, double beta_)
        : elo0(elo0_), elo1(elo1_), alpha(alpha_), beta(beta_) {}

    double lowerBound() const; // ln(beta / (1 - alpha))
    double upperBound() const; // ln((1 - beta) / alpha)

    // Log-likelihood ratio; 0 without games or when every game ended alike.
    double llr(const MatchScore& score) const;

    // `h1` at or above the upper bound (tested first), `h0` at or below the lower one.
    Decision decision(const MatchScore& score) const;

    friend bool operator==(const SPRT&, const SPRT&) = default;
};

} // namespace sendrovi
