#pragma once

// Positions for the evaluation tests: FEN reading that fails the test on a bad FEN, and the
// colour mirror of a FEN.

#include "rules/Position.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace sendrovi::evaltest {

inline Position fromFEN(const std::string& fen) {
    const std::optional<Position> position = Position::fromFEN(fen);
    if (!position) ADD_FAILURE() << "bad FEN " << fen;
    return position.value_or(Position());
}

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
    for (auto it = ranks.rbegin(); it != ranks.rend(); ++it) {
        if (!mirrored.empty()) mirrored += '/';
        for (char c : *it)
            mirrored += std::isupper(c) ? static_cast<char>(std::tolower(c))
                                        : static_cast<char>(std::toupper(c));
    }
    std::string rights;
    for (char c : std::string("KQkq")) {
        const char original = std::isupper(c) ? static_cast<char>(std::tolower(c))
                                              : static_cast<char>(std::toupper(c));
        if (castling.find(original) != std::string::npos) rights += c;
    }
    if (rights.empty()) rights = "-";
    if (enPassant != "-") enPassant[1] = enPassant[1] == '3' ? '6' : '3';
    return mirrored + " " + (side == "w" ? "b" : "w") + " " + rights + " " + enPassant + " " +
           halfmove + " " + fullmove;
}

} // namespace sendrovi::evaltest
