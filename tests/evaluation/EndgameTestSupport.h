#pragma once

// Helpers shared by the endgame-table and Syzygy tests.

#include "evaluation/EndgameTablebase.h"
#include "rules/Position.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace sendrovi::testing {

inline std::string syzygyFolder() {
    return std::string(HALVMARK_TEST_DATA_DIR) + "/syzygy";
}

inline Position positionFromFEN(const std::string& fen) {
    auto position = Position::fromFEN(fen);
    if (!position) throw std::invalid_argument("bad FEN in test: " + fen);
    return *position;
}

// The same position with the colours exchanged and the board mirrored top to bottom.
inline Position colourMirrored(const Position& position) {
    Position mirror = position;
    mirror.clearBoard();
    for (int square = 0; square < 64; ++square) {
        if (auto piece = position.piece(Square(square)))
            mirror.setPiece(Piece(opposite(piece->color), piece->type), Square(square ^ 56));
    }
    mirror.setSideToMove(opposite(position.sideToMove));
    return mirror;
}

// Starts the build (once per process) and waits until the table is stored.
template <typename Material> void waitForTable(Material material) {
    auto& tablebase = EndgameTablebase::shared();
    tablebase.prepare();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    while (!tablebase.isReady(material)) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("table build hangs");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

inline void waitForAllTables() {
    waitForTable(TablebaseMaterial::kpk);
    waitForTable(FourPieceMaterial::kbnk);
    waitForTable(FourPieceMaterial::krkb);
}

} // namespace sendrovi::testing
