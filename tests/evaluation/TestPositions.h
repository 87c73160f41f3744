/*
 * Builds the colour mirror of a FEN for the evaluation tests. The ranks are written in reverse
 * order with each letter's case swapped, and the side to move flips. Castling letters swap case
 * and are kept in KQkq order, an en passant square moves between ranks 3 and 6, and the clock
 * fields pass through unchanged.
 */
#pragma once

// Positions for the evaluation tests: the colour mirror of a FEN.

#include "PositionFromFEN.h"

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace sendrovi::evaltest {

// The same position with colours swapped and the board turned vertically.
inline std::string colourMirror(const std::string& fen) {
    std::istringstream in(fen);
    std::string placement, side, castling, enPassant, halfmove, fullmove;
    in >> placement >> side >> castling >> enPassant >> halfmove >> fullmove;
    std::vector<std::string> ranks;
    std::stringstream rankStream(placement);
    for (std::string rank; std::getline(rankStream, rank, '/');)
        ranks.push_back(rank);
    std::string mirrored;
    // Reversing the ranks turns the board over, so rank 8, written first, comes out last. Swapping
    // case changes each piece's colour, while digits stay as they are.
    for (auto it = ranks.rbegin(); it != ranks.rend(); ++it) {
        if (!mirrored.empty()) mirrored += '/';
        for (char c : *it)
            mirrored += std::isupper(c) ? static_cast<char>(std::tolower(c))
                                        : static_cast<char>(std::toupper(c));
    }
    std::string rights;
    // Walking KQkq and looking up the opposite-case letter keeps the result in FEN order. For
    // example, 'Kq' becomes 'Qk'.
    for (char c : std::string("KQkq")) {
        const char original = std::isupper(c) ? static_cast<char>(std::tolower(c))
                                              : static_cast<char>(std::toupper(c));
        if (castling.find(original) != std::string::npos) rights += c;
    }
    if (rights.empty()) rights = "-";
    // Only the rank character changes, so e3 becomes e6 and e6 becomes e3.
    if (enPassant != "-") enPassant[1] = enPassant[1] == '3' ? '6' : '3';
    return mirrored + " " + (side == "w" ? "b" : "w") + " " + rights + " " + enPassant + " " +
           halfmove + " " + fullmove;
}

} // namespace sendrovi::evaltest
