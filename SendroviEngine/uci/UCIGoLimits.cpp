/*
 * Parses the tokens of a UCI "go" command into UCIGoLimits and turns those limits into search
 * bounds. parse walks the tokens once and hands each recognised key to a reader that converts the
 * next token through parseUCINumber and clamps it. depthLimit folds "mate" into "depth".
 * timeLimits derives a (soft, hard) pair of seconds from movetime or the side's clock, and budget
 * keeps only the soft value.
 */
#include "uci/UCIGoLimits.h"

#include <algorithm>
#include <cmath>

#include "uci/UCITokens.h"

namespace sendrovi {

namespace {

// Depth and moves-to-go beyond this are meaningless; clamping first keeps "1e300" from
// overflowing the conversion to int.
constexpr double maxCount = 1000.0;
// About 30 years in milliseconds: larger clocks are clamped so later arithmetic stays finite.
constexpr double maxMilliseconds = 1e12;
// No limit set by the budget falls below this.
constexpr double minimumLimit = 0.005;

// Gives nothing when the key is the last token or its value is no number; otherwise drops the
// fraction and clamps, so "12.9" gives 12, "-3" stays -3 and "1e300" gives 1000.
std::optional<int> readCount(const std::vector<std::string>& tokens, std::size_t keyIndex) {
    if (keyIndex + 1 >= tokens.size())
        return std::nullopt;
    const auto value = parseUCINumber(tokens[keyIndex + 1]);
    if (!value || std::isnan(*value))
        return std::nullopt;
    return static_cast<int>(std::clamp(std::trunc(*value), -maxCount, maxCount));
}

std::optional<double> readSeconds(const std::vector<std::string>& tokens, std::size_t keyIndex) {
    if (keyIndex + 1 >= tokens.size())
        return std::nullopt;
    const auto value = parseUCINumber(tokens[keyIndex + 1]);
    if (!value || std::isnan(*value))
        return std::nullopt;
    // Clamps, then converts milliseconds to seconds, so "1500" gives 1.5; a negative clock passes
    // through here, and only the results of timeLimits are floored.
    return std::clamp(*value, -maxMilliseconds, maxMilliseconds) / 1000.0;
}

// Beyond any search a machine can run; keeps "1e300" finite.
constexpr double maxNodes = 1e15;

// A count of at least 1 (the fraction dropped), or none.
std::optional<std::uint64_t> readNodes(const std::vector<std::string>& tokens, std::size_t keyIndex) {
    if (keyIndex + 1 >= tokens.size())
        return std::nullopt;
    const auto value = parseUCINumber(tokens[keyIndex + 1]);
    // Values below 1, "0.5" among them, leave the field unset instead of giving a zero count.
    if (!value || std::isnan(*value) || *value < 1)
        return std::nullopt;
    return static_cast<std::uint64_t>(std::min(std::trunc(*value), maxNodes));
}

// Ends the move list of "searchmoves"; it must name every key that parse recognises, or a later
// key would be swallowed as a move.
bool isGoKey(const std::string& token) {
    static const std::vector<std::string> keys = {
        "depth", "movetime", "wtime", "btime", "winc",  "binc",       "movestogo",
        "infinite", "ponder", "nodes", "mate",  "searchmoves"};
    return std::find(keys.begin(), keys.end(), token) != keys.end();
}

// The floor of every limit; also replaces a result that is not a number.
double floored(double seconds) {
    return (std::isnan(seconds) || seconds < minimumLimit) ? minimumLimit : seconds;
}

} // namespace

UCIGoLimits UCIGoLimits::parse(const std::vector<std::string>& tokens) {
    UCIGoLimits limits;
    // Every token is tested as a key, also one that is the value of the key before it.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string& key = tokens[i];
        if (key == "depth")
            limits.depth = readCount(tokens, i);
        else if (key == "movetime")
            limits.movetime = readSeconds(tokens, i);
        else if (key == "wtime")
            limits.whiteTime = readSeconds(tokens, i);
        else if (key == "btime")
            limits.blackTime = readSeconds(tokens, i);
        else if (key == "winc")
            limits.whiteIncrement = readSeconds(tokens, i).value_or(0.0);
        else if (key == "binc")
            limits.blackIncrement = readSeconds(tokens, i).value_or(0.0);
        else if (key == "movestogo")
            limits.movesToGo = readCount(tokens, i);
        else if (key == "infinite")
            limits.infinite = true;
        else if (key == "ponder")
            limits.ponder = true;
        else if (key == "nodes")
            limits.nodes = readNodes(tokens, i);
        else if (key == "mate") {
            limits.mate = readCount(tokens, i);
            if (limits.mate && *limits.mate < 1) limits.mate.reset();
        } else if (key == "searchmoves") {
            // A repeated "searchmoves" replaces the earlier list. Collection stops at the next
            // key, so "searchmoves e2e4 d2d4 depth 5" gives the moves e2e4 and d2d4, and the depth
            // is still read.
            limits.searchMoves.clear();
            for (std::size_t k = i + 1; k < tokens.size() && !isGoKey(tokens[k]); ++k)
                limits.searchMoves.push_back(tokens[k]);
        }
    }
    return limits;
}

std::optional<int> UCIGoLimits::depthLimit() const {
    std::optional<int> limit = depth;
    if (mate) {
        // A mate in m moves needs 2m - 1 plies: mate 3 gives 5, and if depth 4 is also given, the
        // smaller bound 4 wins. Parsing caps m at 1000, so this cannot overflow.
        const int mateDepth = 2 * *mate - 1;
        limit = limit ? std::min(*limit, mateDepth) : mateDepth;
    }
    return limit;
}

std::optional<std::pair<double, double>> UCIGoLimits::timeLimits(Color sideToMove, double overhead,
                                                                 const TimeTuning& tuning) const {
    if (infinite)
        return std::nullopt;
    if (movetime) {
        const double limit = floored(*movetime - overhead);
        return std::pair{limit, limit};
    }
    const bool white = sideToMove == Color::white;
    const std::optional<double> clock = white ? whiteTime : blackTime;
    if (!clock)
        return std::nullopt;
    const double t = *clock;
    const double increment = white ? whiteIncrement : blackIncrement;
    // A movestogo of 0 or below is treated as 1, so the clock is never divided by zero or by a
    // negative number.
    const double divisor = movesToGo ? std::max(*movesToGo, 1) : tuning.divisor;
    const double base = 0.75 * increment + t / divisor;
    const double soft = floored(std::min(0.4 * t, base) - overhead);
    // Worked case with a 60 s clock, 1 s increment, movestogo 20 and overhead 0.05: base = 0.75 +
    // 3 = 3.75, soft = min(24, 3.75) - 0.05 = 3.7, and hard = max(3.7, min(29.95, 14.8)) = 14.8.
    // Hard is never below soft.
    const double hard = floored(std::max(soft, std::min(0.5 * t - overhead, 4 * soft)));
    return std::pair{soft, hard};
}

std::optional<double> UCIGoLimits::budget(Color sideToMove, double overhead) const {
    const auto limits = timeLimits(sideToMove, overhead, TimeTuning::standard);
    if (!limits)
        return std::nullopt;
    return limits->first;
}

} // namespace sendrovi
