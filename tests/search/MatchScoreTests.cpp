/*
 * Checks MatchScore's score rate, variance, Elo value with margin, and one-line summary text for
 * ordinary, empty, perfect and sparse scores, including under a locale that writes decimals with a
 * comma.
 */
#include "uci/MatchScore.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace sendrovi {
namespace {

// Pairs a score with the exact summary text expected for it.
struct SummaryCase {
    MatchScore score;
    const char* summary;
};

TEST(MatchScoreTest, SummaryCoversEvenPerfectAndSparseScores) {
    const SummaryCase cases[] = {
        {{10, 5, 3}, "+142.6 ± 157.4 Elo (S 10 · R 5 · N 3)"},
        {{0, 0, 0}, "-0.0 Elo (S 0 · R 0 · N 0)"},
        {{1, 0, 0}, "+1199.8 Elo (S 1 · R 0 · N 0)"},
        {{10, 0, 0}, "+1199.8 ± 0.0 Elo (S 10 · R 0 · N 0)"},
        {{0, 10, 0}, "-0.0 ± 0.0 Elo (S 0 · R 10 · N 0)"},
        {{5, 5, 5}, "-0.0 ± 152.7 Elo (S 5 · R 5 · N 5)"},
        {{0, 0, 4}, "-1199.8 ± 0.0 Elo (S 0 · R 0 · N 4)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.score.summary(), c.summary);
}

TEST(MatchScoreTest, EloOfNoGamesIsNegativeZeroWithInfiniteMargin) {
    const MatchScore none;
    EXPECT_EQ(none.scoreRate(), 0.5);
    EXPECT_EQ(none.variance(), 0.0);
    const auto elo = none.elo();
    EXPECT_EQ(elo.value, 0.0);
    // EXPECT_EQ cannot tell -0.0 from 0.0; signbit checks the sign.
    EXPECT_TRUE(std::signbit(elo.value));
    EXPECT_TRUE(std::isinf(elo.margin));
}

TEST(MatchScoreTest, MarginUsesUnclampedRateForTheInterval) {
    // 9 wins and 1 loss: the upper end of the interval passes 0.999 and is capped there.
    const MatchScore score{9, 0, 1};
    EXPECT_DOUBLE_EQ(score.scoreRate(), 0.9);
    EXPECT_NEAR(score.variance(), 0.09, 1e-12);
    const auto elo = score.elo();
    EXPECT_NEAR(elo.value, 381.70, 0.01);
    // sd is about 0.095, so the interval runs from about 0.714 to 1.086; the upper end is capped
    // at 0.999, about 1199.83 Elo, and the margin is half the span.
    const double sd = std::sqrt(0.09 / 10);
    const double lo = -400 * std::log10(1 / (0.9 - 1.96 * sd) - 1);
    EXPECT_NEAR(elo.margin, (1199.826195290393 - lo) / 2, 1e-9);
}

TEST(MatchScoreTest, SummaryKeepsDecimalPointUnderCommaLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // The string from setlocale can be overwritten by the next call, so it is copied first.
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale (scripts/setup.sh makes it)";
    const std::string summary = MatchScore{10, 5, 3}.summary();
    // The locale is restored before the check, so a failure does not leave it changed for later
    // tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(summary, "+142.6 ± 157.4 Elo (S 10 · R 5 · N 3)");
}

} // namespace
} // namespace sendrovi
