/*
 * Ranks the moves of a search node and keeps the killer, history and counter-move tables that the
 * ranking reads. A move's score falls into fixed tiers: the transposition-table move first, then
 * promotions and non-losing captures, the two killers of the ply, the counter move, quiet moves by
 * history, and losing captures last. orderForSearch scores each move once and then sorts.
 * recordQuietCutoff and setCounterMove write the learned tables, and reset clears them.
 */
#include "search/MoveOrdering.h"

#include <algorithm>

namespace sendrovi {

namespace {

// One value per piece type, indexed by the type's integer value.
constexpr std::array<int, 6> orderingValue{100, 320, 330, 500, 900, 20000};

// Most valuable victim first, cheapest attacker breaking ties: a victim of value 900 taken by an
// attacker of value 100 scores 10000 + 9000 - 100 = 18900, while the reverse scores 10000 + 1000 -
// 900 = 10100.
constexpr int victimTerm(PieceType type) { return 10000 + 10 * orderingValue[static_cast<int>(type)]; }
constexpr int attackerTerm(PieceType type) { return -orderingValue[static_cast<int>(type)]; }
constexpr int promotionTerm(PieceType type) { return 9000 + orderingValue[static_cast<int>(type)]; }

constexpr int ttMoveScore = 10'000'000;
// The tier bases never overlap. The weakest good capture, 2'000'000 + 10000 + 1000 - 20000 =
// 1'991'000, still beats the first killer. Every bad capture stays below zero, and history values
// are never negative.
constexpr int goodCaptureBase = 2'000'000;
constexpr int badCaptureBase = -1'000'000;
constexpr int firstKillerScore = 1'900'000;
constexpr int secondKillerScore = 1'800'000;
constexpr int counterMoveScore = 1'700'000;
// Equals victimTerm plus attackerTerm for two pieces of value 100, because en passant leaves the
// target square empty and captureTerms would find no victim there.
constexpr int enPassantTerms = 10900;

// Moves beyond this count are neither scored nor moved, so they stay after the sorted prefix.
constexpr std::size_t maxOrderedMoves = MoveList::capacity;

int captureTerms(const Move& move, const Position& position) {
    const auto victim = position.piece(move.to);
    if (!victim) return 0;
    const auto attacker = position.piece(move.from);
    // A missing attacker is scored as a pawn.
    return victimTerm(victim->type) + attackerTerm(attacker ? attacker->type : PieceType::pawn);
}

} // namespace

bool isQuietMove(const Move& move, const Position& position) {
    return !move.promotion && !move.isEnPassant && (position.occupied & move.to.bitboard()) == 0;
}

void MoveOrdering::reset() {
    killers_.fill(std::nullopt);
    history_.fill(0);
    counterMoves_.fill(std::nullopt);
}

int MoveOrdering::score(const Move& move, const Position& position, std::optional<Move> ttMove,
                        int ply, std::optional<Move> counterMove,
                        const MoveGenerator& moveGen) const {
    if (ttMove && move == *ttMove) return ttMoveScore;
    if (move.promotion) {
        return goodCaptureBase + promotionTerm(*move.promotion) + captureTerms(move, position);
    }
    if (!isQuietMove(move, position)) {
        const int terms = move.isEnPassant ? enPassantTerms : captureTerms(move, position);
        // Losing captures go after every quiet move.
        const bool winning = moveGen.staticExchange(move, position) >= 0;
        return (winning ? goodCaptureBase : badCaptureBase) + terms;
    }
    // Killer slots exist only below killerPlies, so deeper plies go straight to the counter move.
    if (ply < killerPlies) {
        if (killers_[2 * ply] && move == *killers_[2 * ply]) return firstKillerScore;
        if (killers_[2 * ply + 1] && move == *killers_[2 * ply + 1]) return secondKillerScore;
    }
    if (counterMove && move == *counterMove) return counterMoveScore;
    return history_[historyIndex(position.sideToMove, move)];
}

void MoveOrdering::orderForSearch(std::span<Move> moves, const Position& position,
                                  std::optional<Move> ttMove, int ply,
                                  std::optional<Move> counterMove,
                                  const MoveGenerator& moveGen) const {
    if (moves.size() < 2) return;
    std::array<int, maxOrderedMoves> scores;
    const std::size_t count = std::min(moves.size(), maxOrderedMoves);
    for (std::size_t i = 0; i < count; ++i) {
        scores[i] = score(moves[i], position, ttMove, ply, counterMove, moveGen);
    }
    // Insertion sort: stable, and fast for the short lists of a chess node.
    for (std::size_t i = 1; i < count; ++i) {
        const Move move = moves[i];
        const int value = scores[i];
        std::size_t j = i;
        // The strict comparison stops at an equal score, so tied moves keep their input order.
        while (j > 0 && scores[j - 1] < value) {
            moves[j] = moves[j - 1];
            scores[j] = scores[j - 1];
            --j;
        }
        moves[j] = move;
        scores[j] = value;
    }
}

bool MoveOrdering::isKiller(const Move& move, int ply) const {
    if (ply >= killerPlies || ply < 0) return false;
    return (killers_[2 * ply] && *killers_[2 * ply] == move) ||
           (killers_[2 * ply + 1] && *killers_[2 * ply + 1] == move);
}

void MoveOrdering::recordQuietCutoff(const Move& move, Color color, int depth, int ply) {
    if (ply >= 0 && ply < killerPlies) {
        auto& first = killers_[2 * ply];
        // A move that is already first is left alone, so both slots never hold the same move;
        // otherwise the old first drops to second.
        if (!(first && *first == move)) {
            killers_[2 * ply + 1] = first;
            first = move;
        }
    }
    int& entry = history_[historyIndex(color, move)];
    // Deeper cut-offs weigh more: a cut-off at depth 5 adds 25.
    entry += depth * depth;
    // Halving keeps recent cut-offs weighty and the values bounded.
    if (entry > historyLimit) {
        for (int& value : history_) value /= 2;
    }
}

} // namespace sendrovi
