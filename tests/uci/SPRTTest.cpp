/*
 * Tests the sequential probability ratio test over match scores. It checks the two decision bounds
 * derived from the error rates, the log-likelihood ratio for one score, and which decision results
 * for several scores, including degenerate ones.
 */
#include "uci/SPRT.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sendrovi {
namespace {

TEST(SPRT, BoundsAndTheWorkedExample) {
    const SPRT test(0, 10, 0.05, 0.05);
    // With both error rates at 0.05, the upper bound is log(0.95 / 0.05) = log 19 and the lower
    // bound is its negative.
    EXPECT_NEAR(test.upperBound(), std::log(19.0), 1e-12);
    EXPECT_NEAR(test.lowerBound(), -std::log(19.0), 1e-12);
    const MatchScore score{400, 300, 300};
    EXPECT_NEAR(test.llr(score), 3.570, 0.001);
    // The same counts in the reverse order are expected to give h0 in the Decisions test, so the
    // first and third counts pull in opposite directions.
    EXPECT_EQ(test.decision(score), SPRT::Decision::h1);
}

TEST(SPRT, Decisions) {
    const SPRT test(0, 10, 0.05, 0.05);
    struct Case {
        MatchScore score;
        SPRT::Decision decision;
    };
    const Case cases[] = {
        {{0, 0, 0}, SPRT::Decision::open},
        {{50, 0, 0}, SPRT::Decision::open},   // all alike: ratio 0
        {{0, 80, 0}, SPRT::Decision::open},
        {{10, 5, 3}, SPRT::Decision::open},
        {{300, 300, 400}, SPRT::Decision::h0},
        {{400, 300, 300}, SPRT::Decision::h1},
    };
    for (const auto& c : cases) EXPECT_EQ(test.decision(c.score), c.decision) << c.score.summary();
    // A score with only one kind of result gives an LLR of exactly zero, not NaN.
    EXPECT_EQ(test.llr({50, 0, 0}), 0.0);
}

TEST(SPRT, EqualHypothesesNeverDecide) {
    // When both hypotheses are equal, the LLR is zero for any score, so no bound is ever reached.
    const SPRT test(5, 5, 0.05, 0.05);
    EXPECT_EQ(test.llr({400, 300, 300}), 0.0);
    EXPECT_EQ(test.decision({400, 300, 300}), SPRT::Decision::open);
}

} // namespace
} // namespace sendrovi
