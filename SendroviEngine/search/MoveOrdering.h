#pragma once

#include "rules/Move.h"
#include "rules/MoveGenerator.h"
#include "rules/MoveList.h"
#include "rules/Position.h"

#include <array>
#include <optional>
#include <span>

namespace sendrovi {

// Killers, history and counter moves learned during one search, and the order in which the
// selective search tries the moves of a node. Only beta cut-offs by quiet moves teach them.
class MoveOrdering {
public:
    static constexpr int killerPlies = 128;
    static constexpr int historySize = 2 * 64 * 64;
    static constexpr int historyLimit = 400000;

    MoveOrdering() { reset(); }

    // No killers, zero history, no counter moves.
    void reset();

    // Sorts the moves in place, best first; equal scores keep their input order.
    void orderForSearch(std::span<Move> moves, const Position& position,
                        std::optional<Move> ttMove, int ply, std::optional<Move> counterMove,
                        const MoveGenerator& moveGen) const;

    bool isKiller(const Move& move, int ply) const;

    // A quiet move refuted the node: make it a killer of the ply and credit its history.
    void recordQuietCutoff(const Move& move, Color color, int depth, int ply);

    std::optional<Move> counterMove(const Move& previous) const {
        return counterMoves_[slot(previous)];
    }
    void setCounterMove(const Move& previous, const Move& reply) {
        counterMoves_[slot(previous)] = reply;
    }

    std::optional<Move> killer(int ply, int index) const { return killers_[2 * ply + index]; }
    int history(Color color, const Move& move) const { return history_[historyIndex(color, move)]; }

    // Score of one move under the ordering rules (higher is tried first).
    int score(const Move& move, const Position& position, std::optional<Move> ttMove, int ply,
              std::optional<Move> counterMove, const MoveGenerator& moveGen) const;

private:
    static int slot(const Move& move) { return move.from.rawValue * 64 + move.to.rawValue; }
    static int historyIndex(Color color, const Move& move) {
        return rawValue(color) * 4096 + slot(move);
    }

    std::array<std::optional<Move>, 2 * killerPlies> killers_;
    std::array<int, historySize> history_;
    std::array<std::optional<Move>, 64 * 64> counterMoves_;
};

// Not a promotion, not en passant and onto an empty square (castling is quiet).
bool isQuietMove(const Move& move, const Position& position);

} // namespace sendrovi
