#pragma once

// Helpers for the problem-solving tests: moves from UCI text, and small
// brute-force reference solvers that share no code with the solvers under test (no memo, no
// deepening), used as the second method on tiny positions.

#include "PositionFromFEN.h"
#include "rules/Move.h"
#include "rules/MoveGenerator.h"
#include "rules/Position.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace sendrovi::testing {

inline std::string uciText(const std::vector<Move>& moves) {
    std::string text;
    for (const Move& move : moves) {
        if (!text.empty()) text += ' ';
        text += move.uci();
    }
    return text;
}

inline std::vector<Move> legalMoves(const Position& position) {
    return MoveGenerator().generateLegalMovesUnordered(position);
}

inline bool isMated(const Position& position) {
    MoveGenerator gen;
    return !gen.hasLegalMove(position) && gen.isInCheck(position.sideToMove, position);
}

inline bool isStalemated(const Position& position) {
    MoveGenerator gen;
    return !gen.hasLegalMove(position) && !gen.isInCheck(position.sideToMove, position);
}

// Attacker to move: can it force mate within `moves` of its moves?
inline bool forcesMate(Position& position, int moves) {
    if (moves < 1) return false;
    for (const Move& move : legalMoves(position)) {
        position.makeMove(move);
        bool wins = isMated(position);
        if (!wins && moves > 1) {
            const auto defences = legalMoves(position);
            wins = !defences.empty();
            for (const Move& defence : defences) {
                if (!wins) break;
                position.makeMove(defence);
                wins = forcesMate(position, moves - 1);
                position.unmakeMove(defence);
            }
        }
        position.unmakeMove(move);
        if (wins) return true;
    }
    return false;
}

// The UCI texts of the first moves that force mate in exactly `moves` moves.
inline std::set<std::string> mateKeys(Position position, int moves) {
    std::set<std::string> keys;
    for (const Move& move : legalMoves(position)) {
        position.makeMove(move);
        bool wins = isMated(position);
        if (!wins && moves > 1) {
            const auto defences = legalMoves(position);
            wins = !defences.empty();
            for (const Move& defence : defences) {
                if (!wins) break;
                position.makeMove(defence);
                wins = forcesMate(position, moves - 1);
                position.unmakeMove(defence);
            }
        }
        position.unmakeMove(move);
        if (wins) keys.insert(move.uci());
    }
    return keys;
}

// Every helpmate line of exactly `plies` plies, as UCI text.
inline void helpmateLines(Position& position, int plies, std::vector<Move>& line,
                          std::set<std::string>& out) {
    for (const Move& move : legalMoves(position)) {
        position.makeMove(move);
        line.push_back(move);
        if (plies == 1) {
            if (isMated(position)) out.insert(uciText(line));
        } else if (!legalMoves(position).empty()) {
            helpmateLines(position, plies - 1, line, out);
        }
        line.pop_back();
        position.unmakeMove(move);
    }
}

// Defender to move: must it mate the solver side within `moves` of its own moves?
inline bool mustSelfmate(Position& position, int moves) {
    const auto defences = legalMoves(position);
    if (defences.empty()) return false;
    for (const Move& defence : defences) {
        position.makeMove(defence);
        bool forced = isMated(position);
        if (!forced && moves > 1) {
            for (const Move& reply : legalMoves(position)) {
                position.makeMove(reply);
                forced = mustSelfmate(position, moves - 1);
                position.unmakeMove(reply);
                if (forced) break;
            }
        }
        position.unmakeMove(defence);
        if (!forced) return false;
    }
    return true;
}

// Defender to move: is it stalemated now, or forced into stalemate within `moves` solver moves?
inline bool mustBeStalemated(Position& position, int moves) {
    if (isStalemated(position)) return true;
    const auto defences = legalMoves(position);
    if (defences.empty() || moves < 2) return false;
    for (const Move& defence : defences) {
        position.makeMove(defence);
        bool forced = false;
        for (const Move& reply : legalMoves(position)) {
            position.makeMove(reply);
            forced = mustBeStalemated(position, moves - 1);
            position.unmakeMove(reply);
            if (forced) break;
        }
        position.unmakeMove(defence);
        if (!forced) return false;
    }
    return true;
}

} // namespace sendrovi::testing
