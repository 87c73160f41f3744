/*
 * Keeps the board as twelve piece bitboards indexed color * 6 + type, two color bitboards and
 * their union, plus side to move, castling rights, en passant square, counters, a Zobrist key and
 * a history of undo entries. makeMove updates all of these, including the key, step by step and
 * pushes an undo entry. unmakeMove and unmakeNullMove must be called in reverse order of the moves
 * and restore from that entry. Most editing setters change one field and then call
 * normalizeAfterEdit, which removes impossible castling and en passant state, clears the history
 * and recomputes the key. In this code, color 0 is White, type 0 is pawn, 2 bishop, 3 rook and 5
 * king, and square 0 is a1 and 63 is h8.
 */
#include "rules/Position.h"

#include "rules/FEN.h"
#include "rules/Zobrist.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace sendrovi {

namespace {

// A broken precondition of the playing operations: the board would be corrupted from here on,
// so stop in every build rather than search on a wrong position.
[[noreturn]] void preconditionFailed(const char* what) {
    // abort rather than assert, so the stop also happens in release builds.
    std::fprintf(stderr, "Position: %s\n", what);
    std::abort();
}

// Example: color 1 (Black) and type 3 (rook) give index 9.
constexpr std::size_t idx(int color, int type) {
    return static_cast<std::size_t>(color * 6 + type);
}

// Castling rights that a move from or to the square ends (rook corners; kings separately).
constexpr std::array<std::uint8_t, 64> cornerRightsLost = [] {
    // Bits: 1 White kingside, 2 White queenside, 4 Black kingside, 8 Black queenside; every other
    // square removes nothing.
    std::array<std::uint8_t, 64> t{};
    t[0] = 2;  // a1: white queenside
    t[7] = 1;  // h1: white kingside
    t[56] = 8; // a8: black queenside
    t[63] = 4; // h8: black kingside
    return t;
}();

} // namespace

Position::Position() {
    // The start position is parsed once, on first use, and each later default construction copies
    // it; if parsing fails, the program stops.
    static const Position start = [] {
        auto result = FENValidator::validate(startFEN);
        if (!result) preconditionFailed("start position does not parse");
        return std::move(result).value();
    }();
    *this = start;
}

Position::Position(const PieceBitboards& pieceBitboards, const std::array<Bitboard, 2>& colors,
                   Color side, CastlingRights rights, std::optional<Square> ep, int halfmove,
                   int fullmove)
    : colorBitboards(colors), occupied(colors[0] | colors[1]), sideToMove(side),
      castlingRights(rights), enPassantSquare(ep), halfmoveClock(halfmove),
      fullmoveNumber(fullmove) {
    for (int c = 0; c < 2; ++c)
        for (int t = 0; t < 6; ++t)
            pieceBoards[idx(c, t)] =
                pieceBitboards[static_cast<std::size_t>(c)][static_cast<std::size_t>(t)];
    // Only the union of the color boards is derived here. The color boards are taken as given and
    // must agree with the piece boards, because the key and every later query rely on that.
    zobristKey = Zobrist::shared().hash(*this);
}

std::optional<Position> Position::fromFEN(std::string_view fen) {
    auto result = FENValidator::validate(fen);
    if (!result) return std::nullopt;
    return std::move(result).value();
}

Result<Position, FENValidationError> Position::validateFEN(std::string_view fen) {
    return FENValidator::validate(fen);
}

Result<void, FENValidationError> Position::validatePosition(const Position& position) {
    return FENValidator::validate(position);
}

// MARK: queries

std::optional<Piece> Position::piece(Square square) const {
    if (!square.isValid()) return std::nullopt;
    const Bitboard bit = square.bitboard();
    if (!(occupied & bit)) return std::nullopt;
    // A square that is occupied but not White's is Black's.
    const Color color = (colorBitboards[0] & bit) ? Color::white : Color::black;
    for (PieceType type : allPieceTypes)
        if (bitboard(color, type) & bit) return Piece(color, type);
    return std::nullopt;
}

Position::PieceBitboards Position::pieceBitboards() const {
    PieceBitboards boards{};
    for (int c = 0; c < 2; ++c)
        for (int t = 0; t < 6; ++t)
            boards[static_cast<std::size_t>(c)][static_cast<std::size_t>(t)] =
                pieceBoards[idx(c, t)];
    return boards;
}

bool Position::isInsufficientMaterial() const {
    for (int c = 0; c < 2; ++c)
        if (pieceBoards[idx(c, 0)] | pieceBoards[idx(c, 3)] | pieceBoards[idx(c, 4)]) return false;
    const Bitboard whiteBishops = pieceBoards[idx(0, 2)];
    const Bitboard blackBishops = pieceBoards[idx(1, 2)];
    const Bitboard minors =
        pieceBoards[idx(0, 1)] | pieceBoards[idx(1, 1)] | whiteBishops | blackBishops;
    const int count = bitCount(minors);
    // Fewer than two pieces of types 1 and 2 in all: king against king, or a single minor piece.
    if (count < 2) return true;
    if (count == 2 && bitCount(whiteBishops) == 1 && bitCount(blackBishops) == 1) {
        const Square w = lsbUnchecked(whiteBishops);
        const Square b = lsbUnchecked(blackBishops);
        // Two bishops, one on each side, standing on the same square color draw. For example, c1
        // (2 + 0, even) and f8 (5 + 7 = 12, even) are the same color. Any other pair of minor
        // pieces counts as enough.
        return (w.file() + w.rank()) % 2 == (b.file() + b.rank()) % 2;
    }
    return false;
}

bool Position::isRepetition() const {
    const auto n = static_cast<long>(history.size());
    // history[n - d] holds the key from d plies ago, and even distances keep the same side to
    // move. The search stops at halfmoveClock because a capture or pawn move resets it, so no
    // earlier position can recur. Example: with n = 6 and a clock of 3, only distance 2 is
    // checked.
    for (long distance = 2; distance <= halfmoveClock && n - distance >= 0; distance += 2)
        if (history[static_cast<std::size_t>(n - distance)].zobristKey == zobristKey) return true;
    return false;
}

bool Position::hasNonPawnMaterial(Color color) const {
    const int c = rawValue(color);
    return (pieceBoards[idx(c, 1)] | pieceBoards[idx(c, 2)] | pieceBoards[idx(c, 3)] |
            pieceBoards[idx(c, 4)]) != 0;
}

bool Position::isPlausibleEnPassantSquare(Square square) const {
    const int s = square.index();
    if (sideToMove == Color::white) {
        // White to move: the square must be index 40–47, both it and the square the pawn came from
        // must be empty, and a black pawn must stand just below. Example: d6 (43) needs d6 and d7
        // empty and a black pawn on d5 (35).
        if (s < 40 || s > 47) return false;
        const Bitboard needEmpty = Square(s).bitboard() | Square(s + 8).bitboard();
        return !(occupied & needEmpty) && (pieceBoards[idx(1, 0)] & Square(s - 8).bitboard());
    }
    if (s < 16 || s > 23) return false;
    const Bitboard needEmpty = Square(s).bitboard() | Square(s - 8).bitboard();
    return !(occupied & needEmpty) && (pieceBoards[idx(0, 0)] & Square(s + 8).bitboard());
}

bool Position::hasEnPassantCapture() const {
    if (!enPassantSquare || !isPlausibleEnPassantSquare(*enPassantSquare)) return false;
    const Bitboard target = enPassantSquare->bitboard();
    if (sideToMove == Color::white) {
        // White pawns one rank below, one file to either side.
        const Bitboard from =
            ((target >> 7) & bitboard::notFileA) | ((target >> 9) & bitboard::notFileH);
        return (from & pieceBoards[idx(0, 0)]) != 0;
    }
    const Bitboard from =
        ((target << 7) & bitboard::notFileH) | ((target << 9) & bitboard::notFileA);
    return (from & pieceBoards[idx(1, 0)]) != 0;
}

std::vector<Square> Position::plausibleEnPassantSquares() const {
    std::vector<Square> result;
    const int first = sideToMove == Color::white ? 40 : 16;
    for (int s = first; s < first + 8; ++s)
        if (isPlausibleEnPassantSquare(Square(s))) result.push_back(Square(s));
    return result;
}

CastlingRights Position::possibleCastlingRights() const {
    CastlingRights rights;
    const Bitboard whiteKing = pieceBoards[idx(0, 5)], blackKing = pieceBoards[idx(1, 5)];
    const Bitboard whiteRooks = pieceBoards[idx(0, 3)], blackRooks = pieceBoards[idx(1, 3)];
    // A right is possible only with the king on e1 or e8 and the rook on its corner;
    // normalizeAfterEdit intersects the stored rights with this result.
    if (whiteKing & Square(4).bitboard()) {
        if (whiteRooks & Square(7).bitboard()) rights.insert(CastlingRights::whiteKingside);
        if (whiteRooks & Square(0).bitboard()) rights.insert(CastlingRights::whiteQueenside);
    }
    if (blackKing & Square(60).bitboard()) {
        if (blackRooks & Square(63).bitboard()) rights.insert(CastlingRights::blackKingside);
        if (blackRooks & Square(56).bitboard()) rights.insert(CastlingRights::blackQueenside);
    }
    return rights;
}

// MARK: playing

void Position::putPiece(Color color, PieceType type, Square square) {
    // These helpers change only the bitboards, not the key; makeMove and unmakeMove handle the key
    // themselves.
    const Bitboard bit = Bitboard{1} << square.index();
    pieceBoards[idx(rawValue(color), rawValue(type))] |= bit;
    colorBitboards[static_cast<std::size_t>(rawValue(color))] |= bit;
    occupied |= bit;
}

void Position::removePiece(Color color, PieceType type, Square square) {
    const Bitboard bit = Bitboard{1} << square.index();
    pieceBoards[idx(rawValue(color), rawValue(type))] &= ~bit;
    colorBitboards[static_cast<std::size_t>(rawValue(color))] &= ~bit;
    occupied &= ~bit;
}

void Position::moveRook(Color color, Square from, Square to) {
    removePiece(color, PieceType::rook, from);
    putPiece(color, PieceType::rook, to);
}

void Position::updateCastlingRightsForSquare(Square square) {
    castlingRights.remove(
        CastlingRights(cornerRightsLost[static_cast<std::size_t>(square.index())]));
}

void Position::makeMove(const Move& move) {
    const Zobrist& keys = Zobrist::shared();
    const Color us = sideToMove;
    const Color them = opposite(us);
    const int u = rawValue(us), t = rawValue(them);
    // Only checks that a piece of the side to move stands on the from square; whether the move is
    // legal is the caller's concern.
    if (!move.from.isValid() || !move.to.isValid())
        preconditionFailed("makeMove: square off the board");
    const Bitboard fromBit = Bitboard{1} << move.from.index();
    const Bitboard toBit = Bitboard{1} << move.to.index();

    if (!(colorBitboards[static_cast<std::size_t>(u)] & fromBit))
        preconditionFailed("makeMove: no piece of the side to move on the from square");
    int movedType = 0;
    // The loop ends because the color board shows one of our pieces there, as long as the boards
    // agree.
    while (!(pieceBoards[idx(u, movedType)] & fromBit))
        ++movedType;

    // The undo entry is saved before any change. The captured piece is filled in below through
    // this reference, which stays valid because nothing else is pushed in the meantime.
    history.emplace_back(move, std::nullopt, castlingRights, enPassantSquare, halfmoveClock,
                         zobristKey, static_cast<PieceType>(movedType));
    UndoState& undo = history.back();

    // The old castling and en passant keys are removed here and the new ones added at the end, so
    // the key follows whatever values these fields end up with.
    std::uint64_t key =
        zobristKey ^ keys.castling[castlingRights.rawValue & 15] ^ keys.enPassantKey(*this);

    bool captured = false;
    if (move.isEnPassant) {
        // The captured pawn stands on the mover's starting rank and the target's file: e5xd6 takes
        // the pawn on d5 (rank 4 × 8 + file 3 = 35).
        const Square victim(move.from.rank() * 8 + move.to.file());
        removePiece(them, PieceType::pawn, victim);
        key ^= keys.pieceKey(t, 0, victim.index());
        undo.capturedPiece = Piece(them, PieceType::pawn);
        captured = true;
    } else if (occupied & toBit) {
        for (int type = 0; type < 6; ++type) {
            if (pieceBoards[idx(t, type)] & toBit) {
                removePiece(them, static_cast<PieceType>(type), move.to);
                key ^= keys.pieceKey(t, type, move.to.index());
                undo.capturedPiece = Piece(them, static_cast<PieceType>(type));
                captured = true;
                break;
            }
        }
    }

    // On a promotion, the promoted type is placed on the to square while the pawn leaves the from
    // square.
    const int placedType = move.promotion ? rawValue(*move.promotion) : movedType;
    pieceBoards[idx(u, movedType)] &= ~fromBit;
    pieceBoards[idx(u, placedType)] |= toBit;
    // Toggling works because, at this point, the from square is set and the to square is clear in
    // our color board; any captured piece has already been removed.
    colorBitboards[static_cast<std::size_t>(u)] ^= fromBit | toBit;
    occupied = (occupied & ~fromBit) | toBit;
    key ^= keys.pieceKey(u, movedType, move.from.index()) ^
           keys.pieceKey(u, placedType, move.to.index());

    if (move.isCastling) {
        int rookFrom = -1, rookTo = -1;
        // The king has already moved above; its target square picks the rook move: c1 a1→d1, g1
        // h1→f1, c8 a8→d8, g8 h8→f8.
        switch (move.to.index()) {
        case 2:
            rookFrom = 0, rookTo = 3;
            break;
        case 6:
            rookFrom = 7, rookTo = 5;
            break;
        case 58:
            rookFrom = 56, rookTo = 59;
            break;
        case 62:
            rookFrom = 63, rookTo = 61;
            break;
        default:
            break;
        }
        if (rookFrom >= 0) {
            moveRook(us, Square(rookFrom), Square(rookTo));
            key ^= keys.pieceKey(u, 3, rookFrom) ^ keys.pieceKey(u, 3, rookTo);
        }
    }

    // A king move removes both rights of its side. A move from or to a rook corner removes that
    // corner's right, which also covers a rook captured there.
    if (movedType == 5)
        castlingRights.remove(us == Color::white ? CastlingRights::whiteBoth
                                                 : CastlingRights::blackBoth);
    updateCastlingRightsForSquare(move.from);
    updateCastlingRightsForSquare(move.to);

    // The halfmove clock resets on any pawn move or capture. An en passant square is set only
    // after a double step, to the square passed over: e2 (12) to e4 (28) gives 20, which is e3.
    if (movedType != 0) {
        enPassantSquare.reset();
        halfmoveClock = captured ? 0 : halfmoveClock + 1;
    } else {
        halfmoveClock = 0;
        const int distance = move.to.index() - move.from.index();
        if (distance == 16 || distance == -16)
            enPassantSquare = Square((move.from.index() + move.to.index()) / 2);
        else
            enPassantSquare.reset();
    }

    if (us == Color::black) ++fullmoveNumber;
    sideToMove = them;
    key ^= keys.castling[castlingRights.rawValue & 15] ^ keys.enPassantKey(*this) ^ keys.sideToMove;
    zobristKey = key;
}

void Position::unmakeMove(const Move& move) {
    // With an empty history there is nothing to undo, and the call returns without a change.
    if (history.empty()) return;
    const UndoState undo = history.back();
    if (!(undo.move == move)) preconditionFailed("unmakeMove: not the last move made");
    // A null-move entry has no moved type and must be undone with unmakeNullMove.
    if (!undo.movedType) preconditionFailed("unmakeMove: the last entry is a null move");
    history.pop_back();

    // sideToMove still belongs to the opponent here and is switched back only at the end; the
    // captured piece below is put back for that side.
    const Color mover = opposite(sideToMove);
    const int u = rawValue(mover);
    const Bitboard fromBit = Bitboard{1} << move.from.index();
    const Bitboard toBit = Bitboard{1} << move.to.index();
    const int placedType = move.promotion ? rawValue(*move.promotion) : rawValue(*undo.movedType);
    if (!(pieceBoards[idx(u, placedType)] & toBit))
        preconditionFailed("unmakeMove: the moved piece is not on the to square");

    pieceBoards[idx(u, placedType)] &= ~toBit;
    // The original type goes back to the from square, which turns a promoted piece back into a
    // pawn.
    pieceBoards[idx(u, rawValue(*undo.movedType))] |= fromBit;
    colorBitboards[static_cast<std::size_t>(u)] ^= fromBit | toBit;
    occupied = (occupied & ~toBit) | fromBit;

    if (move.isCastling) {
        switch (move.to.index()) {
        case 2:
            moveRook(mover, Square(3), Square(0));
            break;
        case 6:
            moveRook(mover, Square(5), Square(7));
            break;
        case 58:
            moveRook(mover, Square(59), Square(56));
            break;
        case 62:
            moveRook(mover, Square(61), Square(63));
            break;
        default:
            break;
        }
    }

    if (undo.capturedPiece) {
        // An en passant victim goes back on the from rank and the to file, not on the to square.
        if (move.isEnPassant)
            putPiece(sideToMove, PieceType::pawn, Square(move.from.rank() * 8 + move.to.file()));
        else
            putPiece(sideToMove, undo.capturedPiece->type, move.to);
    }

    // Rights, counters and key are restored from the entry rather than recomputed.
    castlingRights = undo.castlingRights;
    enPassantSquare = undo.enPassantSquare;
    halfmoveClock = undo.halfmoveClock;
    zobristKey = undo.zobristKey;
    // White to move here means Black made the move, which is when the number had gone up.
    if (sideToMove == Color::white) --fullmoveNumber;
    sideToMove = mover;
}

// Passes the turn: castling rights and the fullmove number stay. The en passant square is cleared
// and the halfmove clock set to 0, so isRepetition never looks past a null move.
void Position::makeNullMove() {
    const Zobrist& keys = Zobrist::shared();
    history.emplace_back(Move(), std::nullopt, castlingRights, enPassantSquare, halfmoveClock,
                         zobristKey, std::nullopt);
    zobristKey ^= keys.sideToMove ^ keys.enPassantKey(*this) ^ keys.enPassant[8];
    enPassantSquare.reset();
    halfmoveClock = 0;
    sideToMove = opposite(sideToMove);
}

void Position::unmakeNullMove() {
    if (history.empty()) return;
    const UndoState undo = history.back();
    if (undo.movedType) preconditionFailed("unmakeNullMove: the last entry is a move");
    history.pop_back();
    enPassantSquare = undo.enPassantSquare;
    halfmoveClock = undo.halfmoveClock;
    zobristKey = undo.zobristKey;
    sideToMove = opposite(sideToMove);
}

// MARK: editing

void Position::normalizeAfterEdit() {
    // Removes rights whose king or rook has left its square, and any en passant square no double
    // step could have made. Clearing the history means repetitions are never found across an edit.
    castlingRights = castlingRights & possibleCastlingRights();
    if (enPassantSquare && !isPlausibleEnPassantSquare(*enPassantSquare)) enPassantSquare.reset();
    history.clear();
    zobristKey = Zobrist::shared().hash(*this);
}

void Position::clearBoard() {
    pieceBoards.fill(0);
    colorBitboards.fill(0);
    occupied = 0;
    enPassantSquare.reset();
    castlingRights = CastlingRights::none;
    halfmoveClock = 0;
    fullmoveNumber = 1;
    history.clear();
    zobristKey = Zobrist::shared().hash(*this);
}

// Whatever stood on the square is first removed from every board, so replacing it with a piece of
// another type or color leaves no trace.
void Position::setPiece(std::optional<Piece> newPiece, Square square) {
    if (!square.isValid()) return;
    const Bitboard bit = square.bitboard();
    for (Bitboard& b : pieceBoards)
        b &= ~bit;
    for (Bitboard& b : colorBitboards)
        b &= ~bit;
    occupied &= ~bit;
    if (newPiece) putPiece(newPiece->color, newPiece->type, square);
    normalizeAfterEdit();
}

void Position::setSideToMove(Color color) {
    sideToMove = color;
    normalizeAfterEdit();
}

void Position::setCastlingRights(CastlingRights rights) {
    // Only the four low bits, the four castling rights, are kept.
    castlingRights = CastlingRights(static_cast<std::uint8_t>(rights.rawValue & 15));
    normalizeAfterEdit();
}

void Position::setEnPassantSquare(std::optional<Square> square) {
    enPassantSquare = square;
    normalizeAfterEdit();
}

// Example: (-3, 0) becomes 0 and 1. Unlike the other setters, this one only clears the history and
// does not call normalizeAfterEdit.
void Position::setMoveCounters(int halfmove, int fullmove) {
    halfmoveClock = std::clamp(halfmove, 0, maxMoveCounter);
    fullmoveNumber = std::clamp(fullmove, 1, maxMoveCounter);
    history.clear();
}

} // namespace sendrovi
