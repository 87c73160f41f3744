#pragma once

// Finds the legal move that a SAN word names, for the PGN reader. The word comes normalized
// (no check marks, "O-O" for castling, promotions as "e8=Q"); a move matches when its SAN, with
// check marks removed, equals the word. Only moves of the named piece to the named square can
// match, so only those are produced and checked, not the whole legal move list.

#include "rules/Move.h"
#include "rules/MoveGenerator.h"
#include "rules/Notation.h"
#include "rules/Position.h"

#include <string>
#include <string_view>

namespace sendrovi {

class SANMatcher {
public:
    // On a match, `move` is the legal move as the generator makes it (flags included) and `san`
    // its SAN with check or mate mark. The position comes back unchanged.
    bool match(std::string_view normalizedWord, Position& position, Move& move,
               std::string& san) const;

    // The same, but the matched move is left played on the position (the reader goes on from
    // there). `inCheck` tells whether the side to move is in check before the move.
    bool play(std::string_view normalizedWord, Position& position, bool inCheck, Move& move,
              std::string& san) const;

private:
    bool playAmong(const MoveList& legal, std::string_view word, Position& position, Move& move,
                   std::string& san) const;

    MoveGenerator generator_;
    Notation notation_;
};

} // namespace sendrovi
