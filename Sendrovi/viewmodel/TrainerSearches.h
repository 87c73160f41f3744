#pragma once

// The tactics trainer's engine work, done on a job's worker thread: a puzzle's solution line,
// the verdict on a move off the line of a mate puzzle, and how a move off the line of another
// puzzle compares with the line's move. An engine comes from the backend only where one is
// needed: the built-in endgame tables answer the positions they cover without one.

#include "rules/Move.h"
#include "rules/Position.h"
#include "search/SearchTypes.h"
#include "viewmodel/MatePuzzleJudge.h"

#include <optional>
#include <stop_token>
#include <vector>

namespace sendrovi::app {

class SolverBackend;

// Seconds the mate prover may work on one trainer answer before a search takes over; the
// board waits meanwhile.
struct TrainerProofBudget {
    double line = 3.0;       // the line of a mate puzzle
    double tacticLine = 1.0; // the short mate looked for first in a puzzle without a mate count
    double move = 2.0;       // one move off the line of a mate puzzle
};

struct TrainerLine {
    std::vector<Move> moves;
    std::optional<int> provenMate; // the line is a forced mate of this many moves
};

// The line of a puzzle, `mateMoves` the moves of a mate puzzle (none: a puzzle without a mate
// count). A forced mate comes first: from the tables, else from the prover (in a puzzle without
// a mate count, one of a few moves); otherwise a short search's line.
TrainerLine findTrainerLine(SolverBackend& backend, const Position& position,
                            std::optional<int> mateMoves, const TrainerProofBudget& budget,
                            std::stop_token stop);

// The verdict on `move` in a mate puzzle with `moves` mate moves left, and, unless it holds,
// a short search of the position after it that names what is wrong (or decides, when the
// proof was not finished in time).
struct MateMoveCheck {
    MateMoveVerdict verdict;
    std::optional<SearchResult> search;
};
MateMoveCheck checkMateMove(SolverBackend& backend, const Position& before, const Move& move,
                            int moves, const TrainerProofBudget& budget, std::stop_token stop);

// `move` and the line's move weighed by searches of the positions after them, both to the depth
// at which the line's search saw them.
struct AlternativeCheck {
    int moveScore = 0;     // from the user's view
    int lineMoveScore = 0; // from the user's view
    std::vector<Move> line; // the search's line after `move`, the opponent's reply first
};
AlternativeCheck weighAlternative(SolverBackend& backend, const Position& before,
                                  const Move& move, const Move& lineMove, std::stop_token stop);

} // namespace sendrovi::app
