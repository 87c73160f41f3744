#pragma once

// Exact answers for mate-in-n trainer puzzles, from the engine's mate prover: the solution line
// of a puzzle, and whether a move still forces mate in the moves left. An ordinary search of
// fixed depth misses long quiet mates (a smothered mate in 4), so it never decides here.

#include "rules/Move.h"
#include "rules/Position.h"

#include <chrono>
#include <optional>
#include <stop_token>
#include <vector>

namespace sendrovi {
class SearchEngine;
}

namespace sendrovi::app {

struct MateMoveVerdict {
    enum class Kind {
        holds,     // every defence still loses to mate in the moves left
        fails,     // some defence escapes the mate in the moves left
        undecided, // the time ran out or the job was cancelled
    };
    Kind kind = Kind::undecided;
    // When it holds: the defence that resists longest, and the line from it on (that defence
    // first, then the proof's moves down to mate).
    std::optional<Move> reply;
    std::vector<Move> line;
    // When it fails: a defence that escapes.
    std::optional<Move> refutation;
};

// One judge per job; it uses `engine` for its proofs, one after another.
class MatePuzzleJudge {
public:
    using Clock = std::chrono::steady_clock;

    MatePuzzleJudge(SearchEngine& engine, std::optional<Clock::time_point> deadline,
                    std::stop_token stop = {});

    // The proof's line of a mate in at most `moves` for the side to move (the longest defence
    // at every step), or none when no such mate is proven in time.
    std::optional<std::vector<Move>> solutionLine(const Position& position, int moves);

    // Whether `move` of the side to move in `before` keeps a forced mate within `moves` moves,
    // the move itself counted. A move that mates at once holds; one that stalemates fails.
    MateMoveVerdict judge(const Position& before, const Move& move, int moves);

private:
    // Seconds left before the deadline (none: no deadline); zero or less means none are left.
    std::optional<double> secondsLeft() const;
    bool stopped() const;

    SearchEngine& engine_;
    std::optional<Clock::time_point> deadline_;
    std::stop_token stop_;
};

} // namespace sendrovi::app
