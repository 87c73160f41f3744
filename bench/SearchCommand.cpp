// halvmark-bench search [--threads N] [--depth D]
// Searches a fixed set of middle-game positions to a fixed depth and reports the total nodes
// (every thread's) and the speed. On one thread the node count is deterministic: it changes
// only when the search or the evaluation changes.

#include "BenchCommand.h"

#include "evaluation/EvalWeights.h"
#include "evaluation/NNUENetwork.h"
#include "rules/Move.h"
#include "rules/Position.h"
#include "search/SearchEngine.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace halvmark::bench {
namespace {

// Thirty opening lines, each played into a middle game (moves in UCI notation).
const char* const openingLines[] = {
    "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 e1g1 f8e7 f1e1 b7b5 a4b3 d7d6 c2c3 e8g8 h2h3 c6a5 b3c2 c7c5 d2d4 d8c7",
    "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 c2c3 g8f6 d2d3 d7d6 e1g1 e8g8 f1e1 a7a6 a2a4 c5a7 h2h3 h7h6 b1d2",
    "e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6 c1e3 e7e5 d4b3 c8e6 f2f3 f8e7 d1d2 e8g8 e1c1 b8d7",
    "e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 g7g6 c1e3 f8g7 f2f3 e8g8 d1d2 b8c6 f1c4 c8d7 e1c1 a8c8",
    "e2e4 e7e6 d2d4 d7d5 b1c3 f8b4 e4e5 c7c5 a2a3 b4c3 b2c3 g8e7 d1g4 d8c7 g4g7 h8g8 g7h7 c5d4",
    "e2e4 c7c6 d2d4 d7d5 b1c3 d5e4 c3e4 c8f5 e4g3 f5g6 h2h4 h7h6 g1f3 b8d7 h4h5 g6h7 f1d3 h7d3 d1d3 e7e6",
    "d2d4 d7d5 c2c4 e7e6 b1c3 g8f6 c1g5 f8e7 e2e3 e8g8 g1f3 b8d7 a1c1 c7c6 f1d3 d5c4 d3c4 f6d5",
    "d2d4 d7d5 c2c4 c7c6 g1f3 g8f6 b1c3 d5c4 a2a4 c8f5 e2e3 e7e6 f1c4 f8b4 e1g1 e8g8 d1e2 b8d7",
    "d2d4 g8f6 c2c4 g7g6 b1c3 f8g7 e2e4 d7d6 g1f3 e8g8 f1e2 e7e5 e1g1 b8c6 d4d5 c6e7 f3e1 f6d7",
    "d2d4 g8f6 c2c4 e7e6 b1c3 f8b4 d1c2 e8g8 a2a3 b4c3 c2c3 b7b6 c1g5 c8b7 e2e3 d7d6 f2f3 b8d7",
    "d2d4 g8f6 c2c4 g7g6 b1c3 d7d5 c4d5 f6d5 e2e4 d5c3 b2c3 f8g7 f1c4 c7c5 g1e2 b8c6 c1e3 e8g8 e1g1",
    "c2c4 e7e5 b1c3 g8f6 g1f3 b8c6 g2g3 d7d5 c4d5 f6d5 f1g2 d5b6 e1g1 f8e7 d2d3 e8g8 a2a3 c8e6",
    "d2d4 d7d5 c1f4 g8f6 e2e3 e7e6 g1f3 c7c5 c2c3 b8c6 b1d2 f8d6 f4g3 e8g8 f1d3 b7b6 f3e5",
    "e2e4 e7e5 g1f3 b8c6 d2d4 e5d4 f3d4 g8f6 d4c6 b7c6 e4e5 d8e7 d1e2 f6d5 c2c4 c8a6 b2b3 g7g6 c1b2 f8g7",
    "e2e4 e7e5 g1f3 g8f6 f3e5 d7d6 e5f3 f6e4 d2d4 d6d5 f1d3 b8c6 e1g1 f8e7 c2c4 c6b4 d3e2 e8g8 b1c3",
    "d2d4 g8f6 c2c4 e7e6 g1f3 b7b6 g2g3 c8a6 b2b3 f8b4 c1d2 b4e7 f1g2 c7c6 d2c3 d7d5 f3e5 f6d7",
    "d2d4 f7f5 g2g3 g8f6 f1g2 g7g6 g1f3 f8g7 e1g1 e8g8 c2c4 d7d6 b1c3 d8e8 d4d5 a7a5",
    "e2e4 d7d6 d2d4 g8f6 b1c3 g7g6 f2f4 f8g7 g1f3 e8g8 f1d3 b8a6 e1g1 c7c5 d4d5 a6c7",
    "e2e4 d7d5 e4d5 d8d5 b1c3 d5a5 d2d4 g8f6 g1f3 c8f5 f1c4 e7e6 c1d2 c7c6 d1e2 f8b4 a2a3",
    "e2e4 g8f6 e4e5 f6d5 d2d4 d7d6 g1f3 c8g4 f1e2 e7e6 e1g1 f8e7 c2c4 d5b6 b1c3 e8g8 c1e3 d6d5",
    "d2d4 g8f6 c2c4 e7e6 g2g3 d7d5 f1g2 f8e7 g1f3 e8g8 e1g1 d5c4 d1c2 a7a6 c2c4 b7b5 c4c2 c8b7",
    "d2d4 g8f6 c2c4 c7c5 d4d5 e7e6 b1c3 e6d5 c4d5 d7d6 e2e4 g7g6 g1f3 f8g7 f1e2 e8g8 e1g1 f8e8 f3d2 b8a6",
    "e2e4 c7c5 g1f3 b8c6 d2d4 c5d4 f3d4 g8f6 b1c3 e7e5 d4b5 d7d6 c1g5 a7a6 b5a3 b7b5 g5f6 g7f6 c3d5 f6f5",
    "e2e4 e7e5 g1f3 b8c6 f1b5 g8f6 e1g1 f6e4 d2d4 e4d6 b5c6 d7c6 d4e5 d6f5 d1d8 e8d8 b1c3 d8e8 h2h3 h7h5",
    "e2e4 e7e5 f2f4 e5f4 g1f3 g7g5 h2h4 g5g4 f3e5 g8f6 f1c4 d7d5 e4d5 f8d6 d2d4 f6h5",
    "e2e4 e7e5 b1c3 g8f6 f2f4 d7d5 f4e5 f6e4 g1f3 f8e7 d2d4 e8g8 f1d3 f7f5 e5f6 e7f6 e1g1 b8c6",
    "d2d4 d7d5 c2c4 c7c6 g1f3 g8f6 b1c3 e7e6 e2e3 b8d7 f1d3 d5c4 d3c4 b7b5 c4d3 c8b7 e1g1 a7a6 e3e4 c6c5",
    "d2d4 d7d5 c2c4 e7e6 b1c3 c7c5 c4d5 e6d5 g1f3 b8c6 g2g3 g8f6 f1g2 f8e7 e1g1 e8g8 c1g5 c5d4 f3d4 h7h6",
    "f2f4 d7d5 g1f3 g8f6 e2e3 c8g4 f1e2 b8d7 e1g1 e7e6 d2d3 f8d6 b1d2 e8g8 h2h3 g4h5",
    "g1f3 d7d5 c2c4 d5d4 e2e3 b8c6 e3d4 c6d4 f3d4 d8d4 b1c3 g8f6 d2d3 c7c6 f1e2 e7e5 e1g1 f8d6",
};

// The depth used when --depth is not given.
constexpr int defaultDepth = 9;

// Accepts only a whole string that parses as a decimal int of at least 1. "0", "-2", "3x" and ""
// all give nullopt, and std::from_chars also rejects a leading '+' or whitespace.
std::optional<int> parsePositive(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

// Plays each opening line from a default-constructed Position, parsing each UCI move against the
// current position. The first illegal move prints its line and returns nullopt, and the caller
// then exits with 1. The result has one position per line, in the order of openingLines.
std::optional<std::vector<sendrovi::Position>> benchPositions() {
    std::vector<sendrovi::Position> positions;
    for (const char* line : openingLines) {
        sendrovi::Position position;
        std::istringstream moves(line);
        std::string text;
        while (moves >> text) {
            const auto move = sendrovi::Move::fromUCI(text, position);
            if (!move) {
                std::fprintf(stderr, "illegal bench move %s in line: %s\n", text.c_str(), line);
                return std::nullopt;
            }
            position.makeMove(*move);
        }
        // The search sees the position as set up, without the opening's history.
        positions.push_back(*sendrovi::Position::fromFEN(position.fen()));
    }
    return positions;
}

int runSearchBench(const std::vector<std::string>& args) {
    int threads = 1;
    int depth = defaultDepth;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        // The next argument is parsed before the key is checked. An unknown key, or a key without
        // a valid positive value, prints the usage and returns 2. A repeated key overrides the
        // earlier value, e.g. "--depth 5 --depth 7" searches to depth 7.
        std::optional<int> value = hasValue ? parsePositive(args[i + 1]) : std::nullopt;
        if ((args[i] == "--threads" || args[i] == "--depth") && value) {
            (args[i] == "--threads" ? threads : depth) = *value;
            // Skips the value argument that was just consumed.
            ++i;
        } else {
            std::fprintf(stderr, "usage: halvmark-bench search [--threads N] [--depth D]\n");
            return 2;
        }
    }
    // Positions are built before the clock starts, so replaying the openings is not counted in the
    // timing.
    const auto positions = benchPositions();
    if (!positions) return 1;

    // A single engine with the embedded network and the requested thread count searches every
    // position in turn.
    sendrovi::SearchEngine engine(true, threads, sendrovi::EvalWeights::standard(),
                                  sendrovi::NNUENetwork::embedded(), nullptr,
                                  sendrovi::TimeTuning::standard);
    std::uint64_t nodes = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const auto& position : *positions) {
        // Each position is searched to the fixed depth with the remaining limits left unset.
        const auto result = engine.solve(position, depth, std::nullopt, std::nullopt,
                                         std::nullopt, 1);
        // The helper-thread count is added after each search, so with more than one thread the
        // total covers more than the main search's own nodes.
        nodes += result.nodesSearched + engine.helperNodesSearched();
    }
    // The timing covers only the searches.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("positions=%zu threads=%d depth=%d\n", positions->size(), threads, depth);
    // If no time is measured, the speed is printed as 0 instead of dividing by zero.
    std::printf("nodes=%llu seconds=%.3f nps=%.0f\n", static_cast<unsigned long long>(nodes),
                seconds, seconds > 0 ? static_cast<double>(nodes) / seconds : 0.0);
    return 0;
}

// Registers the command as "search" with its usage text.
const BenchRegistration searchRegistration{
    {"search", "[--threads N] [--depth D]", runSearchBench},
};

} // namespace
} // namespace halvmark::bench
