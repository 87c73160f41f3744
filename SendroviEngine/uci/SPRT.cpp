/*
 * Scores a match against two Elo hypotheses with a log-likelihood ratio and compares it with
 * Wald's bounds from alpha and beta, giving H0, H1 or no decision yet.
 */
#include "uci/SPRT.h"

#include <cmath>

namespace sendrovi {

namespace {

// Logistic Elo-to-score curve: 0 Elo gives 0.5, and 400 Elo gives 1 / (0.1 + 1) ≈ 0.909.
double expectedScore(double elo) { return 1.0 / (std::pow(10.0, -elo / 400.0) + 1.0); }

} // namespace

double SPRT::lowerBound() const { return std::log(beta / (1.0 - alpha)); }

double SPRT::upperBound() const { return std::log((1.0 - beta) / alpha); }

double SPRT::llr(const MatchScore& score) const {
    const auto n = score.games();
    if (n <= 0) return 0.0;
    const double variance = score.variance();
    // Written as a negation so that a NaN variance also yields 0.
    if (!(variance > 0.0)) return 0.0;
    const double s = score.scoreRate();
    const double p0 = expectedScore(elo0);
    const double p1 = expectedScore(elo1);
    return (p1 - p0) * (2.0 * s - p0 - p1) / (2.0 * variance) * static_cast<double>(n);
}

SPRT::Decision SPRT::decision(const MatchScore& score) const {
    const double ratio = llr(score);
    if (ratio >= upperBound()) return Decision::h1;
    if (ratio <= lowerBound()) return Decision::h0;
    return Decision::open;
}

} // namespace sendrovi
