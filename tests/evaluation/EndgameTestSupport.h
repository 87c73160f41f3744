#pragma once

// Helpers shared by the endgame-table and Syzygy tests.

#include "PositionFromFEN.h"
#include "TableWaiting.h"
#include "evaluation/EndgameTablebase.h"
#include "rules/Position.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace sendrovi::testing {

inline std::string syzygyFolder() {
    return std::string(HALVMARK_TEST_DATA_DIR) + "/syzygy";
}

// A scratch folder removed at the end of the test.
struct TemporaryFolder {
    std::filesystem::path path;
    TemporaryFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "halvmark-test-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
};

// A board as the editor may leave it (no king, two kings): pieces as (piece, square name).
inline Position editorBoard(std::initializer_list<std::pair<Piece, const char*>> pieces,
                            Color sideToMove) {
    Position position;
    position.clearBoard();
    for (const auto& [piece, name] : pieces) position.setPiece(piece, *Square::fromName(name));
    position.setSideToMove(sideToMove);
    return position;
}

// Three- and four-piece boards the tables must not answer: some king is missing.
inline std::vector<Position> kinglessBoards() {
    const Piece wK(Color::white, PieceType::king), bK(Color::black, PieceType::king);
    const Piece wR(Color::white, PieceType::rook), bR(Color::black, PieceType::rook);
    const Piece wQ(Color::white, PieceType::queen), wP(Color::white, PieceType::pawn);
    const Piece wB(Color::white, PieceType::bishop), wN(Color::white, PieceType::knight);
    const Piece bB(Color::black, PieceType::bishop), bN(Color::black, PieceType::knight);
    return {
        editorBoard({{wK, "e1"}, {wR, "a1"}, {bR, "h8"}}, Color::white),            // KR v R
        editorBoard({{wK, "e1"}, {wQ, "d1"}, {bB, "h8"}}, Color::black),            // KQ v B
        editorBoard({{wK, "e1"}, {wP, "e2"}, {bN, "h8"}}, Color::white),            // KP v N
        editorBoard({{wR, "e1"}, {wQ, "a1"}, {bK, "h8"}}, Color::white),            // RQ v K
        editorBoard({{wK, "e1"}, {wR, "a1"}, {bB, "h8"}, {bN, "g8"}}, Color::white), // KR v BN
        editorBoard({{wR, "e1"}, {wQ, "a1"}, {bB, "h8"}, {bN, "g8"}}, Color::black), // no king
        editorBoard({{wQ, "e1"}, {wB, "c1"}, {wN, "b1"}, {bK, "h8"}}, Color::white), // QBN v K
        editorBoard({{wK, "e1"}, {wB, "c1"}, {wN, "b1"}, {bB, "h8"}}, Color::white), // KBN v B
    };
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

inline void waitForAllTables() {
    waitForTable(TablebaseMaterial::kpk);
    waitForTable(FourPieceMaterial::kbnk);
    waitForTable(FourPieceMaterial::krkb);
}

} // namespace sendrovi::testing
