#pragma once

#include "rules/Move.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sendrovi {

// Scores are centipawns from the side to move's view; |score| >= 28000 is a mate score,
// 30000 - k meaning the side to move mates in k plies.

// One principal variation of a (multi-line) search; its identity is its rank.
struct SearchLine {
    int rank = 1;                          // 1 = best line
    std::optional<Move> bestMove;          // absent only for a line without moves
    std::vector<Move> principalVariation;  // starts in the searched position
    int score = 0;
    bool isMate = false;                   // |score| >= 28000
    std::optional<int> mateInMoves;        // positive: side to move mates; negative: is mated
    std::vector<std::string> pvSAN;        // one SAN text per move
    std::string formattedPV;               // numbered line text

    friend bool operator==(const SearchLine&, const SearchLine&) = default;
};

// Reported after every completed iteration.
struct SearchProgress {
    int depth = 0;            // the iteration just completed (no helper depth skew)
    std::uint64_t nodes = 0;  // nodes so far, the helper searches' included
    int score = 0;
    std::vector<Move> pv;
    std::string formattedPV;
    std::vector<SearchLine> lines; // rank order

    friend bool operator==(const SearchProgress&, const SearchProgress&) = default;
};

using SearchProgressHandler = std::function<void(const SearchProgress&)>;

// The answer of a search.
struct SearchResult {
    std::optional<Move> bestMove; // absent when the position has no legal move
    std::vector<Move> principalVariation;
    int score = 0;
    bool isMate = false;
    std::optional<int> mateInMoves;
    int depthReached = 0; // last completed iteration, 0 when none
    std::uint64_t nodesSearched = 0;
    double duration = 0.0001; // wall-clock seconds, at least 0.0001
    std::vector<std::string> pvSAN;
    std::string formattedPV;
    std::vector<SearchLine> lines;

    SearchResult() = default;
    // Stores the arguments; with a best move and no lines, the result's own best-line fields
    // become its single line (rank 1), so a result with a best move always has a line.
    SearchResult(std::optional<Move> bestMove, std::vector<Move> principalVariation, int score,
                 bool isMate, std::optional<int> mateInMoves, int depthReached,
                 std::uint64_t nodesSearched, double duration, std::vector<std::string> pvSAN,
                 std::string formattedPV, std::vector<SearchLine> lines);

    friend bool operator==(const SearchResult&, const SearchResult&) = default;
};

// What one search may do. Limits that are absent or not positive count as none.
struct SearchLimits {
    int maxDepth = 64;
    std::optional<double> timeLimit;     // hard limit, seconds
    std::optional<double> softTimeLimit; // no new iteration after this budget, seconds
    // No new iteration after this many nodes of the engine itself; eight times it is a hard limit.
    std::optional<std::uint64_t> softNodeLimit;
    // Nodes of every thread together after which the search ends, also inside an iteration.
    std::optional<std::uint64_t> nodeLimit;
    int multiPV = 1; // clamped to 1...5
    // Only these root moves are searched; moves that are not legal are passed over, and when
    // none is legal (or the list is empty) every move is searched.
    std::vector<Move> rootMoves;
};

// Knobs of the time management.
struct TimeTuning {
    double divisor = 16.0;      // moves a clock without moves-to-go is spread over
    double stability = 1.0;     // soft-limit factor once the best move is stable for 4+ iterations
    double nextIteration = 0.75; // fraction of the soft limit after which no iteration starts

    static const TimeTuning standard;

    friend bool operator==(const TimeTuning&, const TimeTuning&) = default;
};

inline const TimeTuning TimeTuning::standard{};

} // namespace sendrovi
