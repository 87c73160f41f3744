#pragma once

// Position: the board state played on by search, solvers, notation and the application.
//
// How to use it:
//   Position p;                                  // the standard start position
//   auto q = Position::fromFEN(text);            // std::optional; absent for any bad FEN
//   auto r = Position::validateFEN(text);        // Result<Position, FENValidationError>
//                                                //   (include "rules/FEN.h" for the error)
//   MoveGenerator gen;                           // see MoveGenerator.h
//   MoveList moves; gen.generateLegalMoves(p, moves);
//   p.makeMove(moves[0]); ... p.unmakeMove(moves[0]);   // strictly last-in, first-out
//   p.makeNullMove(); ... p.unmakeNullMove();
//   p.fen(), p.zobristKey, p.sideToMove, p.pieceBoards[Piece(c, t).index()], p.history
//
// Only moves from the generator (or matched against it: Move::fromUCI, SAN, PGN) may be made;
// makeMove/unmakeMove stop the program on a broken precondition (empty from square, unmake of
// a move that is not the last one made) rather than corrupting the board.
//
// The fields are public and read directly by many callers; change them only through the
// playing and editor operations, which keep the invariants: the twelve piece boards are
// disjoint, each colour board is the union of its six piece boards, occupied is the union of
// the colour boards, and zobristKey == Zobrist::shared().hash(*this).
//
// Copies are independent values (the history vector is copied too); the search makes moves on
// one position and unmakes them, which allocates nothing once the history has grown.

#include "rules/Bitboard.h"
#include "rules/ChessTypes.h"
#include "rules/Move.h"
#include "rules/Square.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sendrovi {

class FENValidationError;
template <typename T, typename E> class Result;

struct Position {
    // One entry of the undo history; the network accumulators and repetition detection read it.
    struct UndoState {
        Move move;                             // as passed to makeMove; a1a1 for a null move
        std::optional<Piece> capturedPiece;    // the en-passant pawn for en passant
        CastlingRights castlingRights;         // before the move
        std::optional<Square> enPassantSquare; // before the move
        int halfmoveClock = 0;                 // before the move
        std::uint64_t zobristKey = 0;          // before the move
        std::optional<PieceType> movedType;    // pawn for a promotion; absent for a null move

        UndoState() = default;
        UndoState(Move m, std::optional<Piece> captured, CastlingRights rights,
                  std::optional<Square> ep, int halfmove, std::uint64_t key,
                  std::optional<PieceType> moved)
            : move(m), capturedPiece(captured), castlingRights(rights), enPassantSquare(ep),
              halfmoveClock(halfmove), zobristKey(key), movedType(moved) {}

        friend bool operator==(const UndoState&, const UndoState&) = default;
    };

    using PieceBitboards = std::array<std::array<Bitboard, 6>, 2>; // [colour][type]

    std::array<Bitboard, 12> pieceBoards{}; // index colour * 6 + type
    std::array<Bitboard, 2> colorBitboards{};
    Bitboard occupied = 0;
    Color sideToMove = Color::white;
    CastlingRights castlingRights;
    std::optional<Square> enPassantSquare;
    int halfmoveClock = 0;
    int fullmoveNumber = 1;
    std::uint64_t zobristKey = 0;
    std::vector<UndoState> history;

    static constexpr std::string_view startFEN =
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

    // Move counters above this are refused by the FEN reader and clamped by the editor, so that
    // counting on from them can never overflow.
    static constexpr int maxMoveCounter = 1'000'000'000;

    // The standard start position.
    Position();
    // Memberwise: colour boards taken as given, occupied and the key computed, empty history.
    Position(const PieceBitboards& pieceBitboards, const std::array<Bitboard, 2>& colorBitboards,
             Color sideToMove, CastlingRights castlingRights, std::optional<Square> enPassantSquare,
             int halfmoveClock, int fullmoveNumber);

    // FEN (reader and checks in FEN.h).
    static std::optional<Position> fromFEN(std::string_view fen);
    static Result<Position, FENValidationError> validateFEN(std::string_view fen);
    static Result<void, FENValidationError> validatePosition(const Position& position);
    std::string fen() const;

    // Queries.
    std::optional<Piece> piece(Square square) const;
    Bitboard bitboard(Color color, PieceType type) const {
        return pieceBoards[static_cast<std::size_t>(rawValue(color) * 6 + rawValue(type))];
    }
    Bitboard bitboard(int color, int type) const {
        return pieceBoards[static_cast<std::size_t>(color * 6 + type)];
    }
    // Lowest square of the king board; e1 / e8 when there is no king.
    Square kingSquare(Color color) const {
        const Bitboard kings = bitboard(color, PieceType::king);
        if (!kings) return Square(color == Color::white ? 4 : 60);
        return lsbUnchecked(kings);
    }
    PieceBitboards pieceBitboards() const;

    bool isInsufficientMaterial() const;
    bool isRepetition() const;
    bool hasNonPawnMaterial(Color color) const;
    bool hasEnPassantCapture() const;
    bool isPlausibleEnPassantSquare(Square square) const;
    std::vector<Square> plausibleEnPassantSquares() const;
    CastlingRights possibleCastlingRights() const;

    // Playing.
    void makeMove(const Move& move);
    void unmakeMove(const Move& move);
    void makeNullMove();
    void unmakeNullMove();

    // Editing: each leaves a consistent position and clears the history.
    void clearBoard();
    void setPiece(std::optional<Piece> piece, Square square);
    void setSideToMove(Color color);
    void setCastlingRights(CastlingRights rights);
    void setEnPassantSquare(std::optional<Square> square);
    void setMoveCounters(int halfmoveClock, int fullmoveNumber);

    friend bool operator==(const Position&, const Position&) = default;

private:
    struct Uninitialized {};
    explicit Position(Uninitialized) {}

    void putPiece(Color color, PieceType type, Square square);
    void removePiece(Color color, PieceType type, Square square);
    void moveRook(Color color, Square from, Square to);
    void updateCastlingRightsForSquare(Square square);
    void normalizeAfterEdit();
};

} // namespace sendrovi
