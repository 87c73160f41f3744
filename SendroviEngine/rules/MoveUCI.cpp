/*
 * Parses move text given as a from square, a to square and an optional promotion letter, ignoring
 * case. It returns the matching legal move of the position, or nothing when the text is malformed
 * or names no legal move. Matching against generated moves supplies flags such as castling and en
 * passant.
 */
#include "rules/Move.h"

#include "rules/MoveGenerator.h"
#include "rules/TextTrim.h"

namespace sendrovi {

std::optional<Move> Move::fromUCI(std::string_view text, const Position& position) {
    std::string t(trimWhitespace(text));
    for (char& c : t)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (t.size() < 4) return std::nullopt;
    const auto from = Square::fromName(std::string_view(t).substr(0, 2));
    if (!from) return std::nullopt;
    const auto to = Square::fromName(std::string_view(t).substr(2, 2));
    if (!to) return std::nullopt;
    std::optional<PieceType> promotion;
    // Only the fifth character is read; anything after it is ignored.
    if (t.size() >= 5) {
        switch (t[4]) {
        case 'q':
            promotion = PieceType::queen;
            break;
        case 'r':
            promotion = PieceType::rook;
            break;
        case 'b':
            promotion = PieceType::bishop;
            break;
        case 'n':
            promotion = PieceType::knight;
            break;
        default:
            return std::nullopt;
        }
    }
    MoveList moves;
    MoveGenerator().generateLegalMoves(position, moves);
    for (const Move& m : moves)
        if (m.from == *from && m.to == *to && m.promotion == promotion) return m;
    return std::nullopt;
}

} // namespace sendrovi
