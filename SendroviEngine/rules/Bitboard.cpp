/*
 * Turns a bitboard into its set squares, lowest first, or into a text diagram that prints rank 8
 * at the top.
 */
#include "rules/Bitboard.h"

namespace sendrovi {

std::vector<Square> squares(Bitboard b) {
    std::vector<Square> result;
    // Reserving the popcount means the vector never regrows. The loop then pops exactly that many
    // squares, lowest bit first, so the result comes out in ascending order.
    result.reserve(static_cast<std::size_t>(bitCount(b)));
    while (b)
        result.push_back(popLsbUnchecked(b));
    return result;
}

std::string asciiBoard(Bitboard b) {
    std::string text = "\n";
    for (int rank = 7; rank >= 0; --rank) {
        text += static_cast<char>('1' + rank);
        text += ' ';
        for (int file = 0; file < 8; ++file)
            text += hasBit(b, Square(rank * 8 + file)) ? "1 " : ". ";
        text += '\n';
    }
    text += "  a b c d e f g h\n";
    return text;
}

} // namespace sendrovi
