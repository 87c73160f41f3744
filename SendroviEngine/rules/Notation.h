#pragma once

// Standard Algebraic Notation (SAN) of moves and the numbered text of a line ("1. e4 e5 2. Nf3").
// This is the one SAN writer of the system: PGN files store its text and the PGN reader and the
// opening book recognise moves by comparing against it, so the exact characters matter.
//
//   Notation notation;
//   std::string san = notation.moveToSAN(move, position);   // position comes back unchanged
//   auto line = notation.formatPV(moves, position);          // line.sanMoves, line.formattedString

#include "rules/Move.h"
#include "rules/MoveGenerator.h"
#include "rules/MoveList.h"
#include "rules/Position.h"

#include <string>
#include <string_view>
#include <vector>

namespace sendrovi {

class Notation {
public:
    struct FormattedPV {
        std::vector<std::string> sanMoves;
        std::string formattedString;
    };

    Notation() = default;

    // SAN of a move that is legal in the position, with "+" or "#". The move is made and taken
    // back on the position. A move from an empty square gives its UCI text.
    std::string moveToSAN(const Move& move, Position& position) const;
    std::string moveToSAN(const Move& move, const Position& position) const;
    // The same, for callers that already hold the position's legal moves (any order).
    std::string moveToSAN(const Move& move, Position& position, const MoveList& legalMoves) const;

    // SAN of each move of the line played from the position, and the numbered text.
    FormattedPV formatPV(const std::vector<Move>& moves, const Position& position) const;
    // The number before the move at `ply` of a line whose first move is made by `firstMover` in
    // move `fullmoveNumber`: "12." before each White move, "12..." before a first move by
    // Black, nothing before Black's other moves.
    static std::string moveNumberPrefix(std::size_t ply, int fullmoveNumber, Color firstMover);

    // The pieces of moveToSAN for the PGN reader, which plays the move anyway: the SAN without
    // its mark, and the mark ("+", "#" or nothing) of the position after the move.
    std::string sanWithoutMark(const Move& move, const Position& position,
                               const MoveList& legalMoves) const;
    std::string_view checkMark(const Position& positionAfterMove) const;

private:
    void appendCheckOrMate(std::string& text, const Move& move, Position& position) const;

    MoveGenerator moveGen;
};

} // namespace sendrovi
