// The tree search of SearchEngine: root search, principal-variation alpha-beta with the
// selective rules, and the capture-only quiescence search at the horizon.

#include "evaluation/EndgameTablebase.h"
#include "evaluation/SyzygyTablebase.h"
#include "search/SearchEngine.h"
#include "search/TimeManagement.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

namespace sendrovi {

namespace {

// Beyond this ply a side in check is no longer given a full evasion search.
constexpr int checkExtensionPlyLimit = 64;

// Late-move pruning: quiet moves allowed before the rest of a shallow node is skipped.
constexpr std::array<int, 5> lateMoveLimit{3, 5, 8, 13, 20};

using ReductionTable = std::array<std::array<std::int8_t, 64>, 64>;

// Late-move reductions grow with the log of both the remaining depth and the move index.
const ReductionTable& lmrTable() {
    static const ReductionTable table = [] {
        ReductionTable t{};
        for (int d = 1; d < 64; ++d) {
            for (int m = 1; m < 64; ++m) {
                t[d][m] = static_cast<std::int8_t>(0.75 + std::log(d) * std::log(m) / 2.25);
            }
        }
        return t;
    }();
    return table;
}

} // namespace

int SearchEngine::evaluate(const Position& position) {
    return evaluation_.evaluate(position, pawnTable_.get(), accumulators_.get());
}

bool SearchEngine::poll() {
    ++nodes_;
    // The main search waits for its helpers before it answers, so a helper looks at its flag
    // at every node: one load of a line that only a stop ever writes.
    if (isHelper_ && !stopped_ && cancellation_.isCancelled()) stopped_ = true;
    if ((nodes_ & pollMask_) == 0 && !stopped_) {
        passOnNodes();
        if (cancellation_.isCancelled() || stopToken_.stop_requested() ||
            (searchEndTime_ > 0 && monotonicSeconds() >= searchEndTime_) ||
            nodes_ >= hardNodeLimit_ || totalNodes() >= totalNodeLimit_) {
            cancellation_.cancel();
            stopped_ = true;
        }
    }
    return stopped_;
}

bool SearchEngine::stopRequested() {
    if (!stopped_ && (cancellation_.isCancelled() || stopToken_.stop_requested())) stopped_ = true;
    return stopped_;
}

void SearchEngine::setLine(int ply, const Move& move) {
    PVLine& line = buffers_->lines[ply];
    const PVLine& child = buffers_->lines[ply + 1];
    line.moves[0] = move;
    const int childLength = std::min(child.length, maxPly - 1);
    std::copy_n(child.moves.begin(), childLength, line.moves.begin() + 1);
    line.length = childLength + 1;
}

std::span<const Move> SearchEngine::lineAt(int ply) const {
    const PVLine& line = buffers_->lines[ply];
    return {line.moves.data(), static_cast<std::size_t>(line.length)};
}

bool SearchEngine::isLegal(const Move& move, const Position& position) const {
    MoveList moves;
    moveGen_.generateLegalMovesUnordered(position, moves);
    return moves.contains(move);
}

std::span<Move> SearchEngine::legalMoves(const Position& position, int ply,
                                         std::optional<Move> preferred, bool ordered) {
    MoveList& buffer = buffers_->moves[ply];
    if (ordered) moveGen_.generateLegalMoves(position, buffer, preferred);
    else moveGen_.generateLegalMovesUnordered(position, buffer);
    return {buffer.begin(), static_cast<std::size_t>(buffer.size())};
}

void SearchEngine::recordQuietCutoff(const Move& move, Color color, int depth, int ply) {
    if (!selectiveSearch_) return;
    ordering_->recordQuietCutoff(move, color, depth, ply);
}

int SearchEngine::alphaBetaRoot(Position& position, int depth, int alpha, int beta,
                                std::optional<Move> pvHint, std::span<const Move> excludedMoves,
                                std::vector<Move>& pvLine) {
    ++nodes_;
    std::span<Move> generated = legalMoves(position, 0, pvHint, true);
    std::size_t count = 0;
    for (const Move& move : generated) {
        if (std::find(excludedMoves.begin(), excludedMoves.end(), move) == excludedMoves.end()) {
            generated[count++] = move;
        }
    }
    const std::span<Move> moves = generated.first(count);
    if (rootShare_.index > 0 && moves.size() > 2) {
        // Helpers that all followed the main search's order would search its tree move for move
        // and one another's. After the first move (which sets the bound) each helper starts
        // elsewhere in the list, so the table fills with the refutations of later root moves
        // before the main search reaches them.
        const auto rest = static_cast<std::ptrdiff_t>(moves.size() - 1);
        const auto shift = rest * rootShare_.index / rootShare_.count;
        std::rotate(moves.begin() + 1, moves.begin() + 1 + shift, moves.end());
    }
    if (moves.empty()) {
        pvLine.clear();
        return moveGen_.isInCheck(position.sideToMove, position) ? -infinity : 0;
    }

    const int entryAlpha = alpha;
    int bestScore = -infinity;
    std::optional<Move> bestMove;
    std::vector<Move> bestLine;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const Move move = moves[i];
        position.makeMove(move);
        int score;
        if (i == 0 || !selectiveSearch_) {
            score = -alphaBeta(position, depth - 1, 1, -beta, -alpha, std::nullopt, true);
        } else {
            score = -alphaBeta(position, depth - 1, 1, -alpha - 1, -alpha, std::nullopt, true);
            if (alpha < score && score < beta && !stopped_) {
                score = -alphaBeta(position, depth - 1, 1, -beta, -alpha, std::nullopt, true);
            }
        }
        position.unmakeMove(move);
        if (stopped_) return 0;

        if (!bestMove || score > bestScore) {
            bestScore = score;
            bestMove = move;
            const auto child = lineAt(1);
            bestLine.assign(1, move);
            bestLine.insert(bestLine.end(), child.begin(), child.end());
        }
        if (std::max(alpha, score) >= beta) break;
        alpha = std::max(alpha, score);
    }

    pvLine = std::move(bestLine);
    const TTFlag flag = bestScore <= entryAlpha ? TTFlag::upperbound
                        : bestScore >= beta     ? TTFlag::lowerbound
                                                : TTFlag::exact;
    tt_->store(position.zobristKey, depth, bestScore, 0, flag, bestMove);
    return bestScore;
}

int SearchEngine::alphaBeta(Position& position, int depth, int ply, int alpha, int beta,
                            std::optional<Move> pvMove, bool allowNull) {
    clearLine(ply);
    if (poll()) return 0;
    // The ply buffers end here; no real line comes close (checks stop extending at ply 64).
    if (ply >= maxPly - 1) return evaluate(position);

    // Mate-distance pruning: no line from here can beat a mate already found nearer the root.
    alpha = std::max(alpha, ply - infinity);
    beta = std::min(beta, infinity - ply - 1);
    if (alpha >= beta) return alpha;
    const int entryAlpha = alpha;
    const bool pvNode = beta - alpha >= 2;
    const Color us = position.sideToMove;

    if (position.isRepetition()) return 0;
    if (position.halfmoveClock >= 100) {
        if (moveGen_.isInCheck(us, position) && !moveGen_.hasLegalMove(position)) {
            return ply - infinity;
        }
        return 0;
    }

    // Exact endgame knowledge below the root.
    if (ply >= 1) {
        const int pieces = std::popcount(position.occupied);
        if (pieces <= 4) {
            const auto score = EndgameTablebase::shared().score(position, ply);
            if (score && tableMateFits(position, *score, ply)) return *score;
        }
        auto& syzygy = SyzygyTablebase::shared();
        if (position.halfmoveClock == 0 && syzygy.largest() > 0 && pieces <= syzygy.largest() &&
            position.castlingRights.rawValue == 0) {
            if (auto score = syzygy.score(position, ply)) return *score;
        }
    }

    const std::uint64_t key = position.zobristKey;
    const TTProbe entry = tt_->probe(key, ply);
    const bool tableHasMove = entry.hit && entry.bestMove.has_value();
    const std::optional<Move> hintMove = tableHasMove ? entry.bestMove : pvMove;
    if (ply >= 1 && entry.hit && entry.depth >= depth &&
        (entry.flag == TTFlag::exact ||
         (entry.flag == TTFlag::lowerbound && entry.score >= beta) ||
         (entry.flag == TTFlag::upperbound && entry.score <= alpha))) {
        // The stored move may come from another position with the same key: only a legal one
        // may enter the principal variation. Lines of non-PV nodes are never used.
        if (pvNode && tableHasMove && isLegal(*entry.bestMove, position)) {
            clearLine(ply + 1);
            setLine(ply, *entry.bestMove);
        }
        return entry.score;
    }

    const bool inCheck = moveGen_.isInCheck(us, position);
    if (depth <= 0 && (!inCheck || ply >= checkExtensionPlyLimit)) {
        const int score = quiescence(position, alpha, beta, ply);
        clearLine(ply);
        return score;
    }

    int staticEval = 0;
    bool mayPrune = false;
    if (selectiveSearch_ && ply >= 1) {
        if (!inCheck) {
            staticEval = evaluate(position);
            if (!pvNode && std::abs(alpha) < Evaluation::mateThreshold &&
                std::abs(beta) < Evaluation::mateThreshold) {
                mayPrune = true;
                // Reverse futility: far above beta, a shallow search will not fall below it.
                if (depth <= 6 && staticEval - 80 * depth >= beta) return staticEval;
                // Razoring: far below alpha, only captures can help; ask quiescence.
                if (depth <= 2 && staticEval + 250 * depth <= alpha) {
                    const int score = quiescence(position, alpha, alpha + 1, ply);
                    if (stopped_) return 0;
                    if (score <= alpha) {
                        clearLine(ply);
                        return score;
                    }
                }
            }
        }
        // Internal iterative reduction: without a table move the ordering is poor, so a node
        // this deep is searched one ply shallower and fills the table for the next visit.
        if (depth >= 4 && !tableHasMove) --depth;

        // Null move: if passing still holds beta, a real move will too (not in zugzwang-prone
        // pawn endings, hence the piece requirement).
        if (!inCheck && allowNull && !pvNode && depth >= 3 &&
            std::abs(beta) < Evaluation::mateThreshold && position.hasNonPawnMaterial(us) &&
            staticEval >= beta) {
            position.makeNullMove();
            const int score = -alphaBeta(position, depth - 3 - depth / 4, ply + 1, -beta,
                                         -beta + 1, std::nullopt, false);
            position.unmakeNullMove();
            if (stopped_) return 0;
            if (score >= beta) {
                clearLine(ply);
                return Evaluation::isCheckmateScore(score) ? beta : score;
            }
        }
    }

    std::optional<Move> previousMove;
    if (!position.history.empty()) previousMove = position.history.back().move;
    const std::optional<Move> counterMove =
        previousMove ? ordering_->counterMove(*previousMove) : std::nullopt;

    std::span<Move> moves;
    if (selectiveSearch_) {
        moves = legalMoves(position, ply, std::nullopt, false);
        ordering_->orderForSearch(moves, position, hintMove, ply, counterMove, moveGen_);
    } else {
        moves = legalMoves(position, ply, hintMove, true);
    }
    if (moves.empty()) return inCheck ? ply - infinity : 0;

    const int childDepth = depth <= 0 ? 0 : depth - 1;
    int bestScore = -infinity;
    std::optional<Move> bestMove;
    int quietsSearched = 0;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const Move move = moves[i];
        const bool quiet = isQuietMove(move, position);

        bool candidate = false;
        if (mayPrune && i > 0 && bestScore > -Evaluation::mateThreshold &&
            !(hintMove && move == *hintMove)) {
            if (!quiet && !move.promotion) {
                // Captures that lose material by exchange rarely rescue a shallow node.
                candidate = depth <= 4 && moveGen_.staticExchange(move, position) < -100 * depth;
            } else if (quiet && depth <= 4 && !ordering_->isKiller(move, ply) &&
                       !(counterMove && move == *counterMove)) {
                // Late-move pruning, then futility pruning for moves that cannot reach alpha.
                candidate = quietsSearched >= lateMoveLimit[depth] ||
                            (depth <= 3 && staticEval + 110 * (depth + 1) <= alpha);
            }
        }

        position.makeMove(move);
        std::optional<bool> checks;
        const auto givesCheck = [&] {
            if (!checks) checks = moveGen_.isInCheck(position.sideToMove, position);
            return *checks;
        };
        if (candidate && !givesCheck()) {
            position.unmakeMove(move);
            continue;
        }
        if (quiet) ++quietsSearched;

        int score = 0;
        if (i == 0 || !selectiveSearch_) {
            score = -alphaBeta(position, childDepth, ply + 1, -beta, -alpha, std::nullopt, true);
        } else {
            bool fullDepth = true;
            if (depth >= 3 && i >= 3 && quiet && !inCheck && !ordering_->isKiller(move, ply) &&
                !givesCheck()) {
                // Late-move reduction: late quiet moves are searched shallower first.
                int reduction = lmrTable()[std::min(depth, 63)][std::min<std::size_t>(i, 63)];
                if (pvNode) --reduction;
                reduction = std::min(reduction, childDepth - 1);
                if (reduction >= 1) {
                    score = -alphaBeta(position, childDepth - reduction, ply + 1, -alpha - 1,
                                       -alpha, std::nullopt, true);
                    fullDepth = score > alpha;
                }
            }
            if (fullDepth && !stopped_) {
                score = -alphaBeta(position, childDepth, ply + 1, -alpha - 1, -alpha,
                                   std::nullopt, true);
            }
            if (pvNode && alpha < score && score < beta && !stopped_) {
                score = -alphaBeta(position, childDepth, ply + 1, -beta, -alpha, std::nullopt,
                                   true);
            }
        }
        position.unmakeMove(move);
        if (stopped_) return 0;

        if (!bestMove || score > bestScore) {
            bestScore = score;
            bestMove = move;
            if (pvNode) setLine(ply, move);
        }
        if (std::max(alpha, score) >= beta) {
            if (quiet) {
                recordQuietCutoff(move, us, depth, ply);
                if (selectiveSearch_ && previousMove) ordering_->setCounterMove(*previousMove, move);
            }
            break;
        }
        alpha = std::max(alpha, score);
    }

    const TTFlag flag = bestScore >= beta                               ? TTFlag::lowerbound
                        : (entryAlpha < bestScore && bestScore < beta) ? TTFlag::exact
                                                                        : TTFlag::upperbound;
    tt_->store(key, depth, bestScore, ply, flag, bestMove);
    return bestScore;
}

int SearchEngine::quiescence(Position& position, int alpha, int beta, int ply) {
    if (poll()) return 0;
    const bool inCheck = moveGen_.isInCheck(position.sideToMove, position);
    if (inCheck && ply < checkExtensionPlyLimit) {
        return alphaBeta(position, 1, ply, alpha, beta, std::nullopt, false);
    }
    if (ply >= maxPly - 1) return evaluate(position);

    const int standPat = evaluate(position);
    if (standPat >= beta) return beta;
    alpha = std::max(alpha, standPat);

    MoveList& buffer = buffers_->moves[ply];
    moveGen_.generateCaptures(position, buffer);
    for (int i = 0; i < buffer.size(); ++i) {
        const Move move = buffer[i];
        if (selectiveSearch_ && !move.promotion && moveGen_.staticExchange(move, position) < 0) {
            continue;
        }
        position.makeMove(move);
        const int score = -quiescence(position, -beta, -alpha, ply + 1);
        position.unmakeMove(move);
        if (stopped_) return 0;
        if (score >= beta) return beta;
        alpha = std::max(alpha, score);
    }
    return alpha;
}

} // namespace sendrovi
