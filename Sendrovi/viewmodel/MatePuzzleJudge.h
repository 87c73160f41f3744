#pragma once

// Exact answers for mate-in-n trainer puzzles: the solution line of a puzzle, and whether a
// move still forces mate in the moves left. The built-in endgame tables answer at once for the
// positions they cover (distance to mate included); the engine's mate prover answers the rest,
// as far as its budget of proof nodes allows (a count, not seconds: the same answer on a slow
// or busy machine). An ordinary search of fixed depth misses long quiet mates (a
// smothered mate in 4), so it never decides here.

#include "rules/Move.h"
#include "rules/Position.h"
#include "search/MateSolveResult.h"

#include <algorithm>
#include <cstdint>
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
        undecided, // the node budget ran out or the job was cancelled
    };
    Kind kind = Kind::undecided;
    // When it holds: the defence that resists longest, and the line from it on (that defence
    // first, then the proof's moves down to mate).
    std::optional<Move> reply;
    std::vector<Move> line;
    // When it fails: a defence that escapes.
    std::optional<Move> refutation;
    // Set when the endgame tables gave the verdict: the mate after the move as a search
    // reports it, seen from the opponent (negative: the opponent is mated in that many moves
    // of the user; positive: the opponent mates); none when nobody mates.
    bool fromTables = false;
    std::optional<int> mateInMoves;
};

// A forced mate of the side to move, played out: the mating side's moves and the longest
// defence at every step, ending in mate.
struct ProvenLine {
    std::vector<Move> moves;
    int mateMoves = 0; // moves of the mating side
};

// One judge per job; it uses `engine` for its proofs, one after another.
class MatePuzzleJudge {
public:
    // The endgame tables' verdict on `move` (as judge() below), without any search; none when
    // no built table covers the position after the move.
    static std::optional<MateMoveVerdict> tableVerdict(const Position& before, const Move& move,
                                                       int moves);
    // The tables' line of a forced mate of the side to move, whatever its length; none when
    // they do not cover the position or see no mate for the side to move.
    static std::optional<ProvenLine> tableLine(const Position& position);

    // nodeBudget: proof nodes for all of this judge's proofs together.
    MatePuzzleJudge(SearchEngine& engine, std::uint64_t nodeBudget, std::stop_token stop = {});

    // The line of a mate in at most `moves` for the side to move (the longest defence at every
    // step), or none when no such mate is proven within the budget.
    std::optional<ProvenLine> solutionLine(const Position& position, int moves);

    // Whether `move` of the side to move in `before` keeps a forced mate within `moves` moves,
    // the move itself counted. A move that mates at once holds; one that stalemates fails.
    MateMoveVerdict judge(const Position& before, const Move& move, int moves);

private:
    std::uint64_t nodesLeft() const { return nodeBudget_ - std::min(nodesUsed_, nodeBudget_); }
    bool stopped() const;
    MateSolveResult prove(const Position& position, int moves);

    SearchEngine& engine_;
    std::uint64_t nodeBudget_ = 0;
    std::uint64_t nodesUsed_ = 0;
    std::stop_token stop_;
};

} // namespace sendrovi::app
