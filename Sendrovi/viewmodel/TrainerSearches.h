#pragma once

// The tactics trainer's engine work, done on a job's worker thread: a puzzle's solution line,
// the verdict on a move off the line of a mate puzzle, and how a move off the line of another
// puzzle compares with the line's move. An engine comes from the backend only where one is
// needed: the built-in endgame tables answer the positions they cover without one.

#include "rules/Move.h"
#include "rules/Position.h"
#include "search/SearchTypes.h"
#include "viewmodel/MatePuzzleJudge.h"

#include <cstdint>
#include <optional>
#include <stop_token>
#include <vector>

namespace sendrovi {
class SearchEngine;
}

namespace sendrovi::app {

class SolverBackend;

// The work the trainer's answers may take: counts of nodes (and fixed depths in the .cpp), never
// seconds, so that a line, a verdict or a hint is the same on a slow or busy machine. Only the
// board's patience is in seconds: past it the job is given up, and nothing is decided.
struct TrainerProofBudget {
    std::uint64_t line = 1'000'000;     // the mate prover on the line of a mate puzzle
    std::uint64_t tacticLine = 300'000; // the short mate looked for first without a mate count
    std::uint64_t move = 600'000;       // one move off the line of a mate puzzle
    double patience = 30.0;             // seconds the board waits for one answer
};

struct TrainerLine {
    std::vector<Move> moves;
    std::optional<int> provenMate; // the line is a forced mate of this many moves
};

// The line of a puzzle, `mateMoves` the moves of a mate puzzle (none: a puzzle without a mate
// count). A forced mate comes first: from the tables, else from the prover (in a puzzle without
// a mate count, one of a few moves, or a longer one of checks only); otherwise the line of a
// search of fixed depth.
TrainerLine findTrainerLine(SolverBackend& backend, const Position& position,
                            std::optional<int> mateMoves, const TrainerProofBudget& budget,
                            std::stop_token stop);

// The verdict on `move` in a mate puzzle with `moves` mate moves left, and, unless it holds,
// a search of the position after it that names what is wrong (or decides, when the proof was
// not finished within its budget).
struct MateMoveCheck {
    MateMoveVerdict verdict;
    std::optional<SearchResult> search;
};
MateMoveCheck checkMateMove(SolverBackend& backend, const Position& before, const Move& move,
                            int moves, const TrainerProofBudget& budget, std::stop_token stop);

// `move` and the line's move weighed by searches of the same depth and node budget of the
// positions after them, as deep as the line's search. A move that forces mate (by checks
// only, or as the search sees it) counts as a mate whatever its length.
struct AlternativeCheck {
    int moveScore = 0;     // from the user's view
    int lineMoveScore = 0; // from the user's view
    std::vector<Move> line; // the line after `move`, the opponent's reply first
    bool provenMate = false; // `line` is a forced mate, to be played out to the end
};
// `lineMoveScore`: the line move's score from an earlier weighing in the same position (the
// same search gives the same score), so that only `move` is searched.
AlternativeCheck weighAlternative(SolverBackend& backend, const Position& before,
                                  const Move& move, const Move& lineMove,
                                  std::optional<int> lineMoveScore, std::stop_token stop);

// A forced mate of the side to move in which every move of the mating side gives check, of at
// most `maxMoves` moves, the shortest first, the longest defence at every step; `firstMove`
// restricts the first move. The engine's mate prover finds it in few nodes where its full
// width needs many (a sacrifice and a chase of the king); none when the node budget runs out
// first.
std::optional<ProvenLine> findCheckingMate(SearchEngine& engine, const Position& position,
                                           int maxMoves, std::uint64_t nodeBudget,
                                           std::optional<Move> firstMove = std::nullopt,
                                           std::stop_token stop = {});

} // namespace sendrovi::app
