/*
 * Turns results against rated opponents into one performance rating. Totals of games and points
 * decide the cases first: no game gives nothing, and a zero or perfect score takes the ±400 rule
 * with an infinite margin. Otherwise a first guess from the per-opponent performances is refined
 * by Newton steps until expected and scored points match. The margin then comes from the spread of
 * the actual results around the expected scores at that rating.
 */
#include "search/RatingEstimate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sendrovi {

namespace {

// The expected score e changes by kLogisticSlope · e(1 − e) per Elo point of rating, so this
// factor turns score units into Elo in the Newton step and in the margin.
constexpr double kLogisticSlope = 0.005756462732485115; // ln 10 / 400
constexpr double kFloorElo = -1199.826195290393;        // Elo difference of a 0.001 score rate
constexpr int kMaxNewtonSteps = 50;

struct Tally {
    double wins, draws, losses, games, points, opponentRating;
};

double expectedScore(double opponentRating, double rating) {
    return 1.0 / (1.0 + std::pow(10.0, (opponentRating - rating) / 400.0));
}

} // namespace

double RatingEstimate::Result::performance() const {
    return opponentRating + score.elo().value;
}

std::optional<RatingEstimate> RatingEstimate::estimate(const std::vector<Result>& results) {
    if (results.empty()) return std::nullopt;
    std::int64_t totalGames = 0;
    double totalPoints = 0.0;
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -std::numeric_limits<double>::infinity();
    std::vector<Tally> played;
    for (const Result& result : results) {
        const MatchScore& s = result.score;
        totalGames += s.games();
        totalPoints += static_cast<double>(s.wins) + static_cast<double>(s.draws) / 2.0;
        lowest = std::min(lowest, result.opponentRating);
        highest = std::max(highest, result.opponentRating);
        // A result with no games still widens lowest and highest, which the ±400 cases use, but it
        // adds no term to the fit.
        if (s.games() > 0) {
            played.push_back({static_cast<double>(s.wins), static_cast<double>(s.draws),
                              static_cast<double>(s.losses), static_cast<double>(s.games()),
                              static_cast<double>(s.wins) + static_cast<double>(s.draws) / 2.0,
                              result.opponentRating});
        }
    }
    if (totalGames < 1) return std::nullopt;
    const double infinity = std::numeric_limits<double>::infinity();
    // A zero or perfect score has no finite maximum-likelihood rating; the usual ±400 rule
    // stands in for it.
    if (totalPoints == 0.0) return RatingEstimate{lowest - 400.0, infinity, totalGames};
    if (totalPoints == static_cast<double>(totalGames))
        return RatingEstimate{highest + 400.0, infinity, totalGames};

    // Start from the game-weighted mean of the single-opponent performances; with one opponent
    // that is already the solution.
    double rating = 0.0;
    for (const Tally& t : played) {
        const double rate = t.points / t.games;
        // The rate is capped at 0.999 and floored at 0.001 so a clean sweep of one opponent still
        // gives a finite start; for example 0.75 gives −400 · log10(1/3) ≈ +191.
        const double difference =
            rate < 0.001 ? kFloorElo : -400.0 * std::log10(1.0 / std::min(rate, 0.999) - 1.0);
        rating += (t.opponentRating + difference) * t.games;
    }
    rating /= static_cast<double>(totalGames);

    for (int step = 0; step < kMaxNewtonSteps; ++step) {
        double surplus = 0.0;
        double information = 0.0;
        for (const Tally& t : played) {
            const double e = expectedScore(t.opponentRating, rating);
            surplus += t.points - e * t.games;
            information += e * (1.0 - e) * t.games;
        }
        // Newton step: the score surplus over the information, in Elo. Each step is clamped to
        // ±200 so a far-off start cannot overshoot. The loop ends once the unclamped step is below
        // 0.01 Elo, or after kMaxNewtonSteps steps.
        const double g = surplus / (kLogisticSlope * information);
        rating += std::clamp(g, -200.0, 200.0);
        if (std::abs(g) < 0.01) break;
    }

    double information = 0.0;
    double variance = 0.0;
    for (const Tally& t : played) {
        const double e = expectedScore(t.opponentRating, rating);
        information += e * (1.0 - e) * t.games;
        // A win misses the expected score by 1 − e, a draw by 0.5 − e and a loss by −e; their
        // squares, weighted by counts, give the observed variance.
        variance +=
            (1.0 - e) * (1.0 - e) * t.wins + (0.5 - e) * (0.5 - e) * t.draws + e * e * t.losses;
    }
    // The standard error in Elo is sqrt(variance) / (slope · information), and 1.96 of them give
    // the 95 % half-width.
    const double margin = 1.96 * std::sqrt(variance) / (kLogisticSlope * information);
    return RatingEstimate{rating, margin, totalGames};
}

} // namespace sendrovi
