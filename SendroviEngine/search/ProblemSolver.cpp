/*
 * Solves helpmates, selfmates and stalemate problems by an exhaustive depth-first search that
 * makes and unmakes moves on one Position. solve resets the per-job state, then runs helpmate over
 * 2 * length plies, or tries each root move under selfmateDefence or stalemateDefence for lengths
 * 1, 2 and up until some length yields a key. Every recursive step counts a node and polls
 * shouldStop. After a stop, every level returns at once and no failure is memoised. failed_ keeps
 * position-and-depth keys known to fail and is shared by all lengths of one job.
 */
#include "search/ProblemSolver.h"

#include <algorithm>
#include <string>

namespace sendrovi {

namespace {

// Multipliers that fold the remaining depth into a position key, one per problem kind.
constexpr std::uint64_t kHelpmateSalt = 0x9E3779B97F4A7C15ULL;
constexpr std::uint64_t kSelfmateSalt = 0xC2B2AE3D27D4EB4FULL;
constexpr std::uint64_t kStalemateSalt = 0xD6E8FEB86659FD93ULL;

// Different depths of one position get different keys, and the per-kind multiplier keeps the kinds
// apart; a depth of zero leaves the position key unchanged.
std::uint64_t memoKey(std::uint64_t positionKey, int depth, std::uint64_t salt) {
    return positionKey ^ (static_cast<std::uint64_t>(depth) * salt);
}

} // namespace

ProblemSolver::ProblemSolver() = default;

void ProblemSolver::cancel() {
    cancelRequested_.store(true, std::memory_order_relaxed);
}

bool ProblemSolver::shouldStop() {
    // Sticky: once set, stopped_ stays true until the next solve, so the clock is not read again.
    if (stopped_) return true;
    if (cancelRequested_.load(std::memory_order_relaxed) || stopToken_.stop_requested() ||
        (deadline_ && std::chrono::steady_clock::now() >= *deadline_)) {
        stopped_ = true;
    }
    return stopped_;
}

ProblemSolution ProblemSolver::solve(ProblemType type, const Position& position, int moves,
                                     std::optional<double> timeLimit, std::stop_token stopToken) {
    const auto start = std::chrono::steady_clock::now();
    deadline_.reset();
    if (timeLimit && *timeLimit > 0)
        deadline_ = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                std::chrono::duration<double>(*timeLimit));
    stopToken_ = std::move(stopToken);
    stopped_ = false;
    nodes_ = 0;
    failed_.clear();
    // A cancel meant for this job (also one that came before it) ends here, not the next job.
    struct CancelReset {
        std::atomic<bool>& flag;
        ~CancelReset() { flag.store(false, std::memory_order_relaxed); }
    } cancelReset{cancelRequested_};
    // A length below 1 is treated as 1.
    const int length = std::max(moves, 1);

    ProblemSolution solution;
    solution.type = type;
    solution.moves = length;
    // The refusal returns before any search, with no lines and zero nodes.
    if (length > maxMoves) {
        solution.status = ProblemSolution::Status::undecided;
        solution.error = UserText(USER_TEXT("zu lang, gelöst werden höchstens %lld Züge"),
                                  {UserText::number(maxMoves)});
        return solution;
    }
    Position pos = position;

    if (type == ProblemType::helpmate) {
        Line line;
        helpmate(pos, 2 * length, line, solution.lines);
    } else {
        // Iterative deepening: the shortest length that has a key wins, and every key of that
        // length is collected before the loop breaks, so duals are reported together.
        for (int f = 1; f <= length; ++f) {
            // After a stop no further length is searched, but keys found at this length before the
            // stop are kept and set moves.
            if (!stopped_) {
                MoveList rootMoves;
                moveGen_.generateLegalMoves(pos, rootMoves);
                for (const Move& move : rootMoves) {
                    if (shouldStop()) break;
                    pos.makeMove(move);
                    auto continuation = type == ProblemType::selfmate ? selfmateDefence(pos, f)
                                                                      : stalemateDefence(pos, f);
                    pos.unmakeMove(move);
                    if (continuation) {
                        solution.keyMoves.push_back(move);
                        Line line{move};
                        line.insert(line.end(), continuation->begin(), continuation->end());
                        solution.lines.push_back(std::move(line));
                    }
                }
            }
            if (!solution.keyMoves.empty()) {
                solution.moves = f;
                break;
            }
        }
    }

    // A stop takes precedence even when keys were found, so a partial result reads as undecided.
    if (stopped_)
        solution.status = ProblemSolution::Status::undecided;
    else if (solution.lines.empty())
        solution.status = ProblemSolution::Status::noSolution;
    else
        solution.status = ProblemSolution::Status::solved;
    solution.nodes = nodes_;
    solution.duration =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Cleared so that memo entries are not kept between jobs.
    failed_.clear();
    return solution;
}

void ProblemSolver::helpmate(Position& pos, int pliesLeft, Line& line,
                             std::vector<Line>& solutions) {
    ++nodes_;
    if (shouldStop()) return;
    // Once maxSolutions lines exist, every remaining call returns at once.
    if (solutions.size() >= maxSolutions) return;
    const std::uint64_t key = memoKey(pos.zobristKey, pliesLeft, kHelpmateSalt);
    if (failed_.contains(key)) return;

    const std::size_t found = solutions.size();
    MoveList moves;
    moveGen_.generateLegalMoves(pos, moves);
    for (const Move& move : moves) {
        pos.makeMove(move);
        line.push_back(move);
        // pliesLeft counts the moves of both sides, and only the last ply has to deliver mate.
        if (pliesLeft != 1) {
            // A line that runs into mate or stalemate before its last ply is no solution.
            if (moveGen_.hasLegalMove(pos)) helpmate(pos, pliesLeft - 1, line, solutions);
        } else if (moveGen_.isInCheck(pos.sideToMove, pos) && !moveGen_.hasLegalMove(pos)) {
            solutions.push_back(line);
        }
        line.pop_back();
        pos.unmakeMove(move);
        if (stopped_) return;
    }
    // Only a subtree searched to its end may be remembered as failed.
    if (solutions.size() == found && !stopped_) failed_.insert(key);
}

// The side that must give mate is to move here, with movesLeft of its moves allowed. Every defence
// must fail, so one escape fails the node and memoises it. A defence that mates at once is
// recorded; otherwise the first reply that forces the rest is followed. The longest such line is
// returned, with a later defence winning ties, and an immediate mate is returned only when no
// defence needed a longer line.
std::optional<ProblemSolver::Line> ProblemSolver::selfmateDefence(Position& pos, int movesLeft) {
    ++nodes_;
    if (shouldStop()) return std::nullopt;
    const std::uint64_t key = memoKey(pos.zobristKey, movesLeft, kSelfmateSalt);
    if (failed_.contains(key)) return std::nullopt;

    MoveList defences;
    moveGen_.generateLegalMoves(pos, defences);
    if (defences.empty()) {
        // The defender can no longer give mate.
        failed_.insert(key);
        return std::nullopt;
    }

    std::optional<Line> firstMate;
    std::optional<Line> longest;
    for (const Move& defence : defences) {
        pos.makeMove(defence);
        bool holds = false; // the defence escapes the selfmate
        std::optional<Line> branch;
        MoveList replies;
        moveGen_.generateLegalMoves(pos, replies);
        if (replies.empty()) {
            if (moveGen_.isInCheck(pos.sideToMove, pos)) {
                if (!firstMate) firstMate = Line{defence};
            } else {
                holds = true; // stalemate is no selfmate
            }
        } else if (movesLeft == 1) {
            holds = true; // the defender had to mate now
        } else {
            for (const Move& reply : replies) {
                pos.makeMove(reply);
                auto rest = selfmateDefence(pos, movesLeft - 1);
                pos.unmakeMove(reply);
                if (rest) {
                    branch = Line{reply};
                    branch->insert(branch->end(), rest->begin(), rest->end());
                    break;
                }
                if (stopped_) break;
            }
            if (!branch) holds = true;
        }
        pos.unmakeMove(defence);
        // A stop leaves branch empty and sets holds, but this return comes first, so an unfinished
        // subtree is never memoised as failed.
        if (stopped_) return std::nullopt;
        if (holds) {
            failed_.insert(key);
            return std::nullopt;
        }
        if (branch) {
            Line candidate{defence};
            candidate.insert(candidate.end(), branch->begin(), branch->end());
            if (!longest || candidate.size() >= longest->size()) longest = std::move(candidate);
        }
    }
    if (longest) return longest;
    return firstMate;
}

// The side to be stalemated is to move here. Stalemate without check succeeds with an empty line,
// and mate fails. With fewer than two moves left and moves still available, the node fails.
// Otherwise every defence needs some reply that forces stalemate within movesLeft - 1, and the
// longest such line is kept, with a later defence winning ties.
std::optional<ProblemSolver::Line> ProblemSolver::stalemateDefence(Position& pos, int movesLeft) {
    ++nodes_;
    if (shouldStop()) return std::nullopt;

    MoveList defences;
    moveGen_.generateLegalMoves(pos, defences);
    if (defences.empty()) {
        // Stalemate is the goal; mate is no solution.
        if (moveGen_.isInCheck(pos.sideToMove, pos)) return std::nullopt;
        return Line{};
    }
    if (movesLeft < 2) return std::nullopt;
    const std::uint64_t key = memoKey(pos.zobristKey, movesLeft, kStalemateSalt);
    if (failed_.contains(key)) return std::nullopt;

    std::optional<Line> kept;
    for (const Move& defence : defences) {
        pos.makeMove(defence);
        std::optional<Line> branch;
        MoveList replies;
        moveGen_.generateLegalMoves(pos, replies);
        for (const Move& reply : replies) {
            pos.makeMove(reply);
            auto rest = stalemateDefence(pos, movesLeft - 1);
            pos.unmakeMove(reply);
            if (rest) {
                branch = Line{reply};
                branch->insert(branch->end(), rest->begin(), rest->end());
                break;
            }
            if (stopped_) break;
        }
        pos.unmakeMove(defence);
        if (stopped_) return std::nullopt;
        if (!branch) {
            failed_.insert(key);
            return std::nullopt;
        }
        Line candidate{defence};
        candidate.insert(candidate.end(), branch->begin(), branch->end());
        if (!kept || candidate.size() >= kept->size()) kept = std::move(candidate);
    }
    return kept;
}

} // namespace sendrovi
