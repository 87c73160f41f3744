#include "rules/Reachability.h"

#include "rules/Bitboard.h"
#include "rules/PrecomputedAttacks.h"

#include <algorithm>
#include <array>

namespace sendrovi::reachability {

namespace {

constexpr Bitboard darkSquares = 0xAA55AA55AA55AA55ULL; // a1 is dark

constexpr std::size_t index(PieceType type) {
    return static_cast<std::size_t>(rawValue(type));
}

// The side that made the last move: its pieces by type, and every square taken.
struct Board {
    std::array<Bitboard, 6> pieces{};
    Bitboard occupied = 0;
};

// Pieces of `board` that attack the king of colour `king` on `square`.
Bitboard checkers(const Board& board, Square square, Color king) {
    const auto& attacks = PrecomputedAttacks::shared();
    const auto& pieces = board.pieces;
    const auto at = static_cast<std::size_t>(square.index());
    const Bitboard diagonal = pieces[index(PieceType::bishop)] | pieces[index(PieceType::queen)];
    const Bitboard straight = pieces[index(PieceType::rook)] | pieces[index(PieceType::queen)];
    return (attacks.pawnAttacks(king, square) & pieces[index(PieceType::pawn)]) |
           (attacks.knightAttacks[at] & pieces[index(PieceType::knight)]) |
           (attacks.kingAttacks[at] & pieces[index(PieceType::king)]) |
           (attacks.bishopAttacks(square, board.occupied) & diagonal) |
           (attacks.rookAttacks(square, board.occupied) & straight);
}

Bitboard moveTargets(PieceType type, Square from, Bitboard occupied) {
    const auto& attacks = PrecomputedAttacks::shared();
    switch (type) {
    case PieceType::knight:
        return attacks.knightAttacks[static_cast<std::size_t>(from.index())];
    case PieceType::bishop:
        return attacks.bishopAttacks(from, occupied);
    case PieceType::rook:
        return attacks.rookAttacks(from, occupied);
    case PieceType::queen:
        return attacks.queenAttacks(from, occupied);
    case PieceType::king:
        return attacks.kingAttacks[static_cast<std::size_t>(from.index())];
    case PieceType::pawn:
        break;
    }
    return 0;
}

// Takes back the last move of the side that is not to move, in every way a move can have been
// made, and reports whether one of them leaves the side to move out of check.
class Retraction {
public:
    explicit Retraction(const Position& position)
        : side_(position.sideToMove), mover_(opposite(side_)), king_(position.kingSquare(side_)),
          empty_(~position.occupied) {
        for (PieceType type : allPieceTypes)
            now_.pieces[index(type)] = position.bitboard(mover_, type);
        now_.occupied = position.occupied;
    }

    bool leavesNoCheck() const {
        for (PieceType type : allPieceTypes) {
            Bitboard squares = now_.pieces[index(type)];
            while (squares) {
                const Square square = popLsbUnchecked(squares);
                if (type == PieceType::pawn ? pawnMove(square) : pieceMove(type, square))
                    return true;
            }
        }
        return castling();
    }

    // The double step an en passant square names, from `passed` to the square beyond.
    bool doubleStepLeavesNoCheck(Square passed) const {
        const auto to = Square::fromFileRank(passed.file(), back(passed.rank(), -1));
        const auto from = Square::fromFileRank(passed.file(), back(passed.rank()));
        if (!to || !from || !(now_.pieces[index(PieceType::pawn)] & to->bitboard())) return false;
        return isEmpty(from) && isEmpty(passed) &&
               leavesNoCheck(PieceType::pawn, *to, PieceType::pawn, *from, false);
    }

private:
    // Rank `steps` ranks behind `rank` in the mover's direction of play.
    int back(int rank, int steps = 1) const {
        return mover_ == Color::white ? rank - steps : rank + steps;
    }
    int relativeRank(Square square) const {
        return mover_ == Color::white ? square.rank() : 7 - square.rank();
    }
    bool isEmpty(std::optional<Square> square) const {
        return square && (empty_ & square->bitboard());
    }

    // The position before: `type` on `to` goes back to `from` as `before`; `to` stays taken
    // when something was captured there; the move emptied the `vacated` squares.
    bool leavesNoCheck(PieceType type, Square to, PieceType before, Square from, bool capture,
                       Bitboard vacated = 0) const {
        Board board = now_;
        board.pieces[index(type)] &= ~to.bitboard();
        board.pieces[index(before)] |= from.bitboard();
        board.occupied |= from.bitboard() | vacated;
        if (!capture) board.occupied &= ~to.bitboard();
        return !checkers(board, king_, side_);
    }

    bool pawnMove(Square to) const {
        // A pawn on its own second rank has never moved.
        if (relativeRank(to) == 1) return false;
        const int file = to.file();
        const auto behind = Square::fromFileRank(file, back(to.rank()));
        if (isEmpty(behind) && leavesNoCheck(PieceType::pawn, to, PieceType::pawn, *behind, false))
            return true;
        if (relativeRank(to) == 3 && isEmpty(behind)) {
            const auto start = Square::fromFileRank(file, back(to.rank(), 2));
            if (isEmpty(start) &&
                leavesNoCheck(PieceType::pawn, to, PieceType::pawn, *start, false))
                return true;
        }
        for (int side : {-1, 1}) {
            const auto from = Square::fromFileRank(file + side, back(to.rank()));
            // Not from the mover's first rank: no pawn stands there.
            if (!isEmpty(from) || relativeRank(*from) == 0) continue;
            if (leavesNoCheck(PieceType::pawn, to, PieceType::pawn, *from, true)) return true;
            // En passant: the captured pawn stood behind `to`, having left the square in front.
            const auto doubleStepStart = Square::fromFileRank(file, back(to.rank(), -1));
            if (relativeRank(to) == 5 && isEmpty(behind) && isEmpty(doubleStepStart) &&
                leavesNoCheck(PieceType::pawn, to, PieceType::pawn, *from, false,
                              behind->bitboard()))
                return true;
        }
        return false;
    }

    bool pieceMove(PieceType type, Square to) const {
        // Whether a piece was captured on `to` or not, a piece of the side to move there could
        // only block a check: assuming one accepts every position either can explain.
        Bitboard from = moveTargets(type, to, now_.occupied) & empty_;
        while (from) {
            if (leavesNoCheck(type, to, type, popLsbUnchecked(from), true)) return true;
        }
        if (type == PieceType::king || relativeRank(to) != 7) return false;
        // A promotion, straight on or capturing.
        for (int side : {0, -1, 1}) {
            const auto pawn = Square::fromFileRank(to.file() + side, back(to.rank()));
            if (isEmpty(pawn) && leavesNoCheck(type, to, PieceType::pawn, *pawn, side != 0))
                return true;
        }
        return false;
    }

    bool castling() const {
        const int rank = mover_ == Color::white ? 0 : 7;
        const auto at = [rank](int file) { return *Square::fromFileRank(file, rank); };
        const Bitboard king = now_.pieces[index(PieceType::king)];
        const Bitboard rooks = now_.pieces[index(PieceType::rook)];
        struct Side {
            int kingTo, rookTo, rookFrom;
            Bitboard mustBeEmpty;
        };
        const Side sides[] = {
            {6, 5, 7, at(4).bitboard() | at(7).bitboard()},
            {2, 3, 0, at(4).bitboard() | at(0).bitboard() | at(1).bitboard()},
        };
        for (const Side& s : sides) {
            if (!(king & at(s.kingTo).bitboard()) || !(rooks & at(s.rookTo).bitboard()) ||
                (s.mustBeEmpty & ~empty_))
                continue;
            Board board = now_;
            board.pieces[index(PieceType::king)] ^= at(s.kingTo).bitboard() | at(4).bitboard();
            board.pieces[index(PieceType::rook)] ^=
                at(s.rookTo).bitboard() | at(s.rookFrom).bitboard();
            board.occupied ^= at(s.kingTo).bitboard() | at(4).bitboard() | at(s.rookTo).bitboard() |
                              at(s.rookFrom).bitboard();
            if (!checkers(board, king_, side_)) return true;
        }
        return false;
    }

    Color side_;
    Color mover_;
    Square king_;
    Bitboard empty_;
    Board now_;
};

} // namespace

std::optional<FENValidationError> materialError(const Position& position) {
    for (Color color : allColors) {
        const auto count = [&](PieceType type) { return bitCount(position.bitboard(color, type)); };
        const int pawns = count(PieceType::pawn);
        if (pawns > 8) return FENValidationError::tooManyPawns(color, pawns);
        const int men =
            bitCount(position.colorBitboards[static_cast<std::size_t>(rawValue(color))]);
        if (men > 16) return FENValidationError::tooManyMen(color, men);
        // Beyond one queen, two rooks, two knights and one bishop of each square colour, every
        // piece is a promoted pawn.
        const Bitboard bishops = position.bitboard(color, PieceType::bishop);
        const auto extra = [](int have, int start) { return std::max(0, have - start); };
        const int promoted = extra(count(PieceType::queen), 1) + extra(count(PieceType::rook), 2) +
                             extra(count(PieceType::knight), 2) +
                             extra(bitCount(bishops & darkSquares), 1) +
                             extra(bitCount(bishops & ~darkSquares), 1);
        if (promoted > 8 - pawns)
            return FENValidationError::tooManyPromotedPieces(color, promoted, 8 - pawns);
    }
    return std::nullopt;
}

std::optional<FENValidationError> checkError(const Position& position) {
    const Color side = position.sideToMove;
    Board mover;
    for (PieceType type : allPieceTypes)
        mover.pieces[index(type)] = position.bitboard(opposite(side), type);
    mover.occupied = position.occupied;
    const int count = bitCount(checkers(mover, position.kingSquare(side), side));
    if (count == 0) return std::nullopt;
    // A move checks with the piece that moved and discovers at most one more line; en passant
    // and promotions do not get past two either.
    if (count > 2) return FENValidationError::tooManyCheckers(side, count);
    // An en passant square says the last move was that double step: it alone must explain the
    // check, given directly or uncovered.
    if (const auto passed = position.enPassantSquare) {
        if (Retraction(position).doubleStepLeavesNoCheck(*passed)) return std::nullopt;
        return FENValidationError::enPassantSquareInvalidTarget(
            passed->name(), USER_TEXT("Der Doppelschritt kann das Schach nicht gegeben haben"));
    }
    if (Retraction(position).leavesNoCheck()) return std::nullopt;
    return FENValidationError::unreachableCheck(side);
}

} // namespace sendrovi::reachability
