/*
 * Checks the UCI "go" argument parser and the number and token helpers under it. splitUCITokens
 * cuts a command line into words, and parseUCIInteger and parseUCINumber give a value only when
 * the whole word is a number. UCIGoLimits::parse reads keys and their values from those words into
 * optional limits, with times in seconds. The later tests feed the parsed limits to depthLimit,
 * timeLimits and budget, which turn them into a search depth or a pair of time budgets for one
 * side.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "uci/UCIGoLimits.h"
#include "uci/UCITokens.h"

namespace sendrovi {
namespace {

// Every test goes through the tokenizer first, so token splitting also decides what the parser
// sees.
UCIGoLimits parseGo(const std::string& line) { return UCIGoLimits::parse(splitUCITokens(line)); }

TEST(UCITokens, SplitsAtEveryKindOfWhitespace) {
    // Tabs, runs of blanks and a trailing carriage return all separate words and leave no empty
    // tokens behind.
    EXPECT_EQ(splitUCITokens("  go\tdepth  5\r"), (std::vector<std::string>{"go", "depth", "5"}));
    // Multi-byte whitespace separates words just as ASCII blanks do.
    EXPECT_EQ(splitUCITokens("a\xC2\xA0" "b\xE2\x80\x83" "c\xE3\x80\x80"),
              (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(splitUCITokens(" \t \r").empty());
    // Umlauts are not whitespace even though their bytes are above 0x7F.
    EXPECT_EQ(splitUCITokens("Weiß Läufer"), (std::vector<std::string>{"Weiß", "Läufer"}));
}

TEST(UCITokens, IntegersAndNumbers) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> integer;
    };
    // The whole text must be an integer: a trailing blank, a decimal point, a doubled sign or a
    // value one above INT64_MAX gives no value, while a single leading plus is accepted.
    for (const Case& c : std::vector<Case>{{"12", 12},
                                           {"-20", -20},
                                           {"+7", 7},
                                           {"12.5", std::nullopt},
                                           {"", std::nullopt},
                                           {"abc", std::nullopt},
                                           {"1 ", std::nullopt},
                                           {"9223372036854775807", INT64_MAX},
                                           {"9223372036854775808", std::nullopt},
                                           {"+-1", std::nullopt}})
        EXPECT_EQ(parseUCIInteger(c.text), c.integer) << c.text;

    EXPECT_EQ(parseUCINumber("1500.5"), 1500.5);
    EXPECT_EQ(parseUCINumber("-3e2"), -300.0);
    // A number too large for a double comes back as HUGE_VAL instead of failing, and "nan" is
    // accepted, so callers must deal with both.
    EXPECT_EQ(parseUCINumber("1e400"), HUGE_VAL);
    EXPECT_TRUE(std::isnan(*parseUCINumber("nan")));
    EXPECT_FALSE(parseUCINumber("x"));
    // A trailing unit such as "ms" makes the whole word fail.
    EXPECT_FALSE(parseUCINumber("12ms"));
    EXPECT_FALSE(parseUCINumber(""));
}

TEST(UCIGoLimits, ParsesKeysValuesAndUnusableValues) {
    UCIGoLimits expected;
    expected.depth = 5;
    EXPECT_EQ(parseGo("depth 5"), expected);
    // A fractional depth is cut toward zero, so 5.9 becomes 5.
    EXPECT_EQ(parseGo("depth 5.9"), expected);
    // A key with no value, or with a value that is not a number, leaves its field unset.
    EXPECT_EQ(parseGo("depth"), UCIGoLimits());
    EXPECT_EQ(parseGo("depth x"), UCIGoLimits());
    // A later occurrence overwrites an earlier one, also with an unusable value.
    EXPECT_EQ(parseGo("depth 5 depth x"), UCIGoLimits());

    const UCIGoLimits clock = parseGo("wtime 1500.5 btime 2000 winc 100 binc 50 movestogo 20 infinite");
    // Times arrive in milliseconds and are kept in seconds, so 1500.5 ms becomes 1.5005.
    EXPECT_DOUBLE_EQ(*clock.whiteTime, 1.5005);
    EXPECT_DOUBLE_EQ(*clock.blackTime, 2.0);
    EXPECT_DOUBLE_EQ(clock.whiteIncrement, 0.1);
    EXPECT_DOUBLE_EQ(clock.blackIncrement, 0.05);
    EXPECT_EQ(clock.movesToGo, 20);
    EXPECT_TRUE(clock.infinite);

    // A missing increment stays 0; it is not optional like the clock times.
    EXPECT_EQ(parseGo("wtime 1000 winc").whiteIncrement, 0.0);
    EXPECT_FALSE(parseGo("wtime").whiteTime);
    EXPECT_DOUBLE_EQ(*parseGo("movetime 250").movetime, 0.25);
    // Every token is tried as a key: "depth" as the value of "movetime" still counts.
    const UCIGoLimits keyAsValue = parseGo("movetime depth 3");
    EXPECT_FALSE(keyAsValue.movetime);
    EXPECT_EQ(keyAsValue.depth, 3);
}

TEST(UCIGoLimits, NodesMateAndSearchMoves) {
    // The node count is cut down to 5000 in the same way as a fractional depth.
    const UCIGoLimits all = parseGo("depth 9 nodes 5000.7 searchmoves e2e4 d2d4 x mate 3 wtime 100");
    EXPECT_EQ(all.nodes, 5000u);
    EXPECT_EQ(all.mate, 3);
    // The moves run up to the next key; what they mean is the server's matter.
    EXPECT_EQ(all.searchMoves, (std::vector<std::string>{"e2e4", "d2d4", "x"}));
    EXPECT_DOUBLE_EQ(*all.whiteTime, 0.1);
    // A mate in m moves is seen at depth 2m - 1; the smaller depth wins.
    EXPECT_EQ(all.depthLimit(), 5);
    // Here mate 3 allows depth 5, but the explicit depth 3 is smaller, so 3 is the limit; in the
    // line above, depth 9 loses to the 5 from mate 3.
    EXPECT_EQ(parseGo("depth 3 mate 3").depthLimit(), 3);
    EXPECT_EQ(parseGo("depth 4").depthLimit(), 4);
    // With neither depth nor mate there is no depth limit at all.
    EXPECT_FALSE(parseGo("wtime 100").depthLimit());

    struct Case {
        const char* go;
        std::optional<std::uint64_t> nodes;
        std::optional<int> mate;
    };
    // Node counts that are zero, negative, not a number or NaN are rejected, and 1e300 is clamped
    // to 10^15. Mate must be positive, and 2.5 is cut to 2.
    for (const Case& c : std::vector<Case>{{"nodes 1", 1u, std::nullopt},
                                           {"nodes 0", std::nullopt, std::nullopt},
                                           {"nodes -5", std::nullopt, std::nullopt},
                                           {"nodes x", std::nullopt, std::nullopt},
                                           {"nodes nan", std::nullopt, std::nullopt},
                                           {"nodes 1e300", 1000000000000000u, std::nullopt},
                                           {"nodes", std::nullopt, std::nullopt},
                                           {"mate 0", std::nullopt, std::nullopt},
                                           {"mate -2", std::nullopt, std::nullopt},
                                           {"mate 2.5", std::nullopt, 2}}) {
        const UCIGoLimits limits = parseGo(c.go);
        EXPECT_EQ(limits.nodes, c.nodes) << c.go;
        EXPECT_EQ(limits.mate, c.mate) << c.go;
    }
    EXPECT_TRUE(parseGo("searchmoves").searchMoves.empty());
    // A later key ends the search-move list and is still read as a key itself.
    EXPECT_EQ(parseGo("searchmoves a2a3 infinite").searchMoves, std::vector<std::string>{"a2a3"});
    EXPECT_TRUE(parseGo("searchmoves a2a3 infinite").infinite);
}

TEST(UCIGoLimits, ClampsHostileNumbersBeforeConvertingThem) {
    // Depth is clamped to plus or minus 1000 before it becomes an int, infinity included, while
    // NaN gives no value.
    EXPECT_EQ(parseGo("depth 1e300").depth, 1000);
    EXPECT_EQ(parseGo("depth -1e300").depth, -1000);
    EXPECT_EQ(parseGo("depth inf").depth, 1000);
    EXPECT_FALSE(parseGo("depth nan").depth);
    EXPECT_EQ(parseGo("movestogo 1e300").movesToGo, 1000);
    EXPECT_FALSE(parseGo("movestogo nan").movesToGo);
    EXPECT_FALSE(parseGo("wtime nan").whiteTime);
    // A NaN increment falls back to 0, the same as a missing one.
    EXPECT_EQ(parseGo("winc nan").whiteIncrement, 0.0);
    EXPECT_TRUE(std::isfinite(*parseGo("wtime 1e300").whiteTime));

    // Budgets made from such values stay finite and at least 5 ms.
    for (const char* line : {"wtime 1e300", "wtime -1e300", "wtime 1e300 winc 1e300 movestogo -5",
                             "movetime 1e300", "movetime -1e300", "wtime 100 winc nan"}) {
        // Each line becomes White's budgets with 0.03 s overhead. The pair must be finite and at
        // least 5 ms, and its second value must never be below the first.
        const auto limits = parseGo(line).timeLimits(Color::white, 0.03, TimeTuning::standard);
        ASSERT_TRUE(limits) << line;
        EXPECT_TRUE(std::isfinite(limits->first) && std::isfinite(limits->second)) << line;
        EXPECT_GE(limits->first, 0.005) << line;
        EXPECT_GE(limits->second, limits->first) << line;
    }
}

TEST(UCIGoLimits, TimeBudgetExamples) {
    struct Case {
        const char* go;
        Color side;
        double overhead;
        std::optional<std::pair<double, double>> limits;
    };
    // In these clock cases the first budget is the remaining time over 16 minus the overhead, and
    // the second is four times the first: 60 s gives 60 / 16 − 0.03 = 3.72 and 14.88, and 5 s
    // gives 0.2825 and 1.13. For movetime, both values are movetime minus overhead, with 5 ms as
    // the floor.
    const std::vector<Case> cases = {
        {"movetime 1000", Color::white, 0.03, std::pair{0.97, 0.97}},
        {"movetime 10", Color::white, 0.03, std::pair{0.005, 0.005}},
        {"wtime 60000 btime 60000", Color::white, 0.03, std::pair{3.72, 14.88}},
        {"wtime 10000 winc 1000 movestogo 1", Color::white, 0.03, std::pair{3.97, 4.97}},
        {"wtime 10000 winc 1000 movestogo 0", Color::white, 0.03, std::pair{3.97, 4.97}},
        {"wtime 1000", Color::black, 0.03, std::nullopt},
        {"btime 5000 binc 0", Color::black, 0.03, std::pair{0.2825, 1.13}},
        {"wtime 20", Color::white, 0.03, std::pair{0.005, 0.005}},
        {"wtime -5000", Color::white, 0.03, std::pair{0.005, 0.005}},
        {"infinite movetime 1000", Color::white, 0.03, std::nullopt},
        {"", Color::white, 0.03, std::nullopt},
        // A negative overhead is used as it stands.
        {"movetime 1000", Color::white, -0.02, std::pair{1.02, 1.02}},
    };
    for (const Case& c : cases) {
        const auto limits = parseGo(c.go).timeLimits(c.side, c.overhead, TimeTuning::standard);
        // Some cases must give no budget: Black with only White's clock, "infinite" even alongside
        // a movetime, and an empty go.
        ASSERT_EQ(limits.has_value(), c.limits.has_value()) << c.go;
        if (!limits)
            continue;
        EXPECT_NEAR(limits->first, c.limits->first, 1e-9) << c.go;
        EXPECT_NEAR(limits->second, c.limits->second, 1e-9) << c.go;
    }
    // Only the divisor of the tuning counts.
    TimeTuning tuning;
    // A divisor of 30 gives 60 / 30 − 0.03 = 1.97, and the stability setting leaves these values
    // unchanged.
    tuning.divisor = 30;
    tuning.stability = 0.2;
    const auto tuned = parseGo("wtime 60000").timeLimits(Color::white, 0.03, tuning);
    EXPECT_NEAR(tuned->first, 60.0 / 30 - 0.03, 1e-9);
    // budget gives the first value of the pair alone: 3.72 with standard tuning, and nothing for a
    // side whose clock was not given.
    EXPECT_NEAR(*parseGo("wtime 60000").budget(Color::white, 0.03), 3.72, 1e-9);
    EXPECT_FALSE(parseGo("wtime 60000").budget(Color::black, 0.03));
}

} // namespace
} // namespace sendrovi
