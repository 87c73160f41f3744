/*
 * Checks RatingEstimate::estimate and Result::performance against worked numbers. Each table case
 * gives results against rated opponents. The estimated rating and margin are compared to within
 * 0.01, and the count of played games must match exactly. A separate test checks that neither an
 * empty list nor a list of only empty results yields an estimate.
 */
#include "search/RatingEstimate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sendrovi {
namespace {

using Result = RatingEstimate::Result;

// Builds one result against a single opponent, in the order wins, draws, losses; only the rating
// and the score matter to the estimate.
Result against(double rating, std::int64_t wins, std::int64_t draws, std::int64_t losses) {
    return Result{"Gegner", rating, MatchScore{wins, draws, losses}};
}

struct EstimateCase {
    const char* name;
    std::vector<Result> results;
    double rating;
    double margin; // infinity for the extreme rule; NAN when not checked
    std::int64_t games;
};

TEST(RatingEstimateTest, MatchesWorkedExamples) {
    const double inf = INFINITY;
    const EstimateCase cases[] = {
        {"win and loss", {against(2000, 1, 0, 1)}, 2000.0, 481.52, 2},
        {"5-3-2", {against(2000, 5, 3, 2)}, 2107.54, 184.82, 10},
        {"all won", {against(1500, 3, 0, 0)}, 1900.0, inf, 3},
        {"all lost", {against(1500, 0, 0, 3)}, 1100.0, inf, 3},
        {"several Newton steps",
         {against(1500, 0, 0, 3), against(1700, 0, 2, 0)},
         1322.85,
         321.74,
         5},
        {"two opponents", {against(1800, 1, 0, 0), against(2200, 0, 0, 1)}, 2000.0, 316.90, 2},
        {"empty result ignored",
         {against(1600, 0, 0, 0), against(2000, 1, 0, 0), against(2000, 0, 1, 0)},
         2190.85,
         NAN,
         2},
        {"empty result counts for extremes",
         {against(1500, 0, 0, 3), against(1000, 0, 0, 0)},
         600.0,
         inf,
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto estimate = RatingEstimate::estimate(c.results);
        ASSERT_TRUE(estimate.has_value());
        EXPECT_NEAR(estimate->rating, c.rating, 0.01);
        // An infinite margin is only tested for being infinite, because EXPECT_NEAR with two
        // infinities takes their difference, which is NaN, and would fail.
        if (std::isinf(c.margin)) {
            EXPECT_TRUE(std::isinf(estimate->margin));
        } else if (!std::isnan(c.margin)) {
            EXPECT_NEAR(estimate->margin, c.margin, 0.01);
        }
        EXPECT_EQ(estimate->games, c.games);
    }
}

TEST(RatingEstimateTest, NothingWithoutGames) {
    EXPECT_FALSE(RatingEstimate::estimate({}).has_value());
    // Results that all hold zero games leave nothing to estimate, just like an empty list.
    EXPECT_FALSE(RatingEstimate::estimate({against(1500, 0, 0, 0), against(1700, 0, 0, 0)}));
}

TEST(RatingEstimateTest, PerformanceIsOpponentPlusScoreElo) {
    EXPECT_NEAR(against(2000, 5, 3, 2).performance(), 2107.54, 0.01);
    // A result with no games performs at exactly the opponent's rating.
    EXPECT_DOUBLE_EQ(against(1600, 0, 0, 0).performance(), 1600.0);
    // A result with no points still gets a finite performance, checked to 1e-9, unlike the extreme
    // rule the estimate applies.
    EXPECT_NEAR(against(1600, 0, 0, 2).performance(), 1600 - 1199.826195290393, 1e-9);
}

} // namespace
} // namespace sendrovi
