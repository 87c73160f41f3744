/*
 * Names the two four-piece materials, recognises a position as one of them together with its
 * strong side, and turns it into the folded table index. fourPieceMaterialOf must succeed before
 * fourPieceIndex is called, because the index takes one square from each piece bitboard;
 * canonicalFourPieceIndex does the symmetry folding and is also used by the table builder.
 */
#include "evaluation/FourManTables.h"
#include "rules/UserText.h"

#include "evaluation/BoardSymmetry.h"
#include "rules/Position.h"

#include <bit>
#include <climits>

namespace sendrovi {

std::string_view rawValue(FourPieceMaterial material) {
    return material == FourPieceMaterial::kbnk ? "KBNK" : "KRKB";
}

std::string_view germanName(FourPieceMaterial material) {
    return material == FourPieceMaterial::kbnk ? USER_TEXT("König, Läufer und Springer gegen König")
                                               : USER_TEXT("König und Turm gegen König und Läufer");
}

// Colours here are relative: White stands for the strong side, so in KRKB the Black bishop belongs
// to the weak side.
std::array<Piece, 2> pieces(FourPieceMaterial material) {
    if (material == FourPieceMaterial::kbnk)
        return {Piece(Color::white, PieceType::bishop), Piece(Color::white, PieceType::knight)};
    return {Piece(Color::white, PieceType::rook), Piece(Color::black, PieceType::bishop)};
}

namespace {

int count(const Position& position, Color color, PieceType type) {
    return std::popcount(position.bitboard(color, type));
}

int lowestSquare(Bitboard board) {
    return std::countr_zero(board);
}

} // namespace

std::optional<FourPieceMatch> fourPieceMaterialOf(const Position& position) {
    // Four occupied squares with one king per side leave exactly two non-king pieces to classify.
    if (std::popcount(position.occupied) != 4) return std::nullopt;
    // Without a king of each side the index would read square 64.
    if (count(position, Color::white, PieceType::king) != 1 ||
        count(position, Color::black, PieceType::king) != 1)
        return std::nullopt;
    // Each colour is tried as the strong side: KRKB needs two own pieces with a rook and an
    // opposing bishop, KBNK three own pieces with a bishop and a knight, leaving the weak side
    // only its king; rook against rook or bishop against bishop matches neither.
    for (Color strong : allColors) {
        const Color weak = opposite(strong);
        const int strongPieces = std::popcount(position.colorBitboards[rawValue(strong)]);
        if (strongPieces == 2 && count(position, strong, PieceType::rook) == 1 &&
            count(position, weak, PieceType::bishop) == 1)
            return FourPieceMatch{FourPieceMaterial::krkb, strong};
        if (strongPieces == 3 && count(position, strong, PieceType::bishop) == 1 &&
            count(position, strong, PieceType::knight) == 1)
            return FourPieceMatch{FourPieceMaterial::kbnk, strong};
    }
    return std::nullopt;
}

int fourPieceIndex(const Position& position, FourPieceMaterial material, Color strong) {
    const Color weak = opposite(strong);
    // With Black strong the board is mirrored top to bottom, e.g. e7 (52) becomes e2 (12), so the
    // table sees the strong side as White.
    const int flip = strong == Color::black ? 56 : 0;
    std::array<int, 4> squares{};
    squares[0] = lowestSquare(position.bitboard(strong, PieceType::king)) ^ flip;
    squares[1] = lowestSquare(position.bitboard(weak, PieceType::king)) ^ flip;
    if (material == FourPieceMaterial::kbnk) {
        squares[2] = lowestSquare(position.bitboard(strong, PieceType::bishop)) ^ flip;
        squares[3] = lowestSquare(position.bitboard(strong, PieceType::knight)) ^ flip;
    } else {
        squares[2] = lowestSquare(position.bitboard(strong, PieceType::rook)) ^ flip;
        squares[3] = lowestSquare(position.bitboard(weak, PieceType::bishop)) ^ flip;
    }
    return canonicalFourPieceIndex(squares, position.sideToMove != strong ? 1 : 0);
}

int canonicalFourPieceIndex(const std::array<int, 4>& squares, int weakToMove) {
    const auto& symmetry = BoardSymmetry::tables;
    const auto& transforms = symmetry.transforms[squares[0]];
    int best = INT_MAX;
    // Each symmetry listed for the strong king's square maps all four squares at once; keeping the
    // smallest index makes every placement related by those symmetries land on the same entry, the
    // only one that holds a value.
    for (int k = 0; k < transforms.count; ++k) {
        const auto& map = symmetry.maps[transforms.symmetries[k]];
        const int index = (symmetry.triangleIndex[map[squares[0]]] << 19) |
                          (map[squares[1]] << 13) | (map[squares[2]] << 7) |
                          (map[squares[3]] << 1) | weakToMove;
        if (index < best) best = index;
    }
    return best;
}

} // namespace sendrovi
