/*
 * Generates moves for the side to move from bitboards, counts them, tests attacks and pins, orders
 * moves by a capture-and-promotion score, and scores exchanges on one square. Each public
 * generator clears the caller's list and calls generateFor. generateFor fixes the colour at
 * compile time and runs generateInto, with flags for captures-only and legal filtering and a sink
 * that either stores moves or only counts them. In legal mode, checkers, a check mask and pinned
 * pieces are computed once up front and narrow each piece's targets, so no move is made and
 * undone. The ordered forms then pass the finished list through orderMoves, while staticExchange
 * works alone from the position's boards and the shared attack tables.
 */
#include "rules/MoveGenerator.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace sendrovi {

namespace {

// Index into pieceBoards: six slots per colour, so a colour with raw value 1 and a type with raw
// value 2 land at 1 * 6 + 2 = 8. typeAt scans the same layout.
constexpr std::size_t idx(Color c, PieceType t) {
    return static_cast<std::size_t>(rawValue(c) * 6 + rawValue(t));
}

// One rank in square-index terms: white moves toward higher indices and black toward lower,
// matching the shifts in the counting path.
template <Color Us> constexpr int forward() {
    return Us == Color::white ? 8 : -8;
}
template <Color Us> constexpr Bitboard lastRank() {
    return Us == Color::white ? bitboard::rank8 : bitboard::rank1;
}
template <Color Us> constexpr Bitboard startRank() {
    return Us == Color::white ? bitboard::rank2 : bitboard::rank7;
}

// Order in which ListSink emits the four promotion moves; CountSink only needs their number.
constexpr std::array<PieceType, 4> promotionOrder{PieceType::queen, PieceType::rook,
                                                  PieceType::bishop, PieceType::knight};

// Where generated moves go: a list in generation order, or just a count.
struct ListSink {
    // Receives moves in the order generateInto produces them and relies on MoveList::capacity
    // being large enough for any position.
    MoveList& out;
    // Emits one plain move per set bit, lowest square first, which gives the ascending target
    // order.
    void targets(Square from, Bitboard targets) {
        while (targets)
            out.push_back(Move(from, popLsbUnchecked(targets)));
    }
    void add(const Move& m) { out.push_back(m); }
    // With queenOnly, which is set in captures-only generation, a promotion yields only the queen
    // move; otherwise it yields four moves in promotionOrder.
    void promotions(Square from, Square to, bool queenOnly) {
        if (queenOnly) {
            out.push_back(Move(from, to, PieceType::queen));
            return;
        }
        for (PieceType p : promotionOrder)
            out.push_back(Move(from, to, p));
    }
};

// Answers the same three calls as ListSink but only adds up how many moves each would push, so the
// one generator body can count without building a list.
struct CountSink {
    int count = 0;
    void targets(Square, Bitboard targets) { count += bitCount(targets); }
    void add(const Move&) { ++count; }
    void promotions(Square, Square, bool queenOnly) { count += queenOnly ? 1 : 4; }
};

// Per-position facts the legality masks need, computed once per generation.
struct LegalityInfo {
    Square king;
    // Enemy pieces attacking the king; more than one set bit means double check.
    Bitboard checkers = 0;
    // Stays allSquares when not in check, so masking with it changes nothing; becomes zero in
    // double check.
    Bitboard checkMask = bitboard::allSquares; // targets that resolve a single check
    // Own pieces that stand alone between the king and an enemy slider aimed at it.
    Bitboard pinned = 0;
};

} // namespace

// MARK: attack tests

namespace {

// Inlined into the generators; the public members below wrap them.
[[gnu::always_inline]] inline Bitboard attackersOfSquare(const PrecomputedAttacks& a, Square square,
                                                         Color by, const Position& p,
                                                         Bitboard occ) {
    const auto s = static_cast<std::size_t>(square.index());
    const Bitboard queens = p.pieceBoards[idx(by, PieceType::queen)];
    // Works backwards from the square: a pawn of `by` attacks it when a pawn of the other colour
    // placed on the square would attack that pawn. Sliders use the caller's occupancy, so pieces
    // can be lifted off or added first.
    return (a.pawnAttacks(opposite(by), square) & p.pieceBoards[idx(by, PieceType::pawn)]) |
           (a.knightAttacks[s] & p.pieceBoards[idx(by, PieceType::knight)]) |
           (a.kingAttacks[s] & p.pieceBoards[idx(by, PieceType::king)]) |
           (a.bishopAttacks(square, occ) & (p.pieceBoards[idx(by, PieceType::bishop)] | queens)) |
           (a.rookAttacks(square, occ) & (p.pieceBoards[idx(by, PieceType::rook)] | queens));
}

[[gnu::always_inline]] inline Bitboard pinnedTo(const PrecomputedAttacks& a, const Position& p,
                                                Color us, Square k) {
    const Color them = opposite(us);
    const Bitboard their = p.colorBitboards[static_cast<std::size_t>(rawValue(them))];
    const Bitboard own = p.colorBitboards[static_cast<std::size_t>(rawValue(us))];
    const Bitboard queens = p.pieceBoards[idx(them, PieceType::queen)];
    // Rays are cast from the king through enemy pieces only, so an enemy slider standing behind
    // our own pieces is still found.
    Bitboard snipers =
        (a.rookAttacks(k, their) & (p.pieceBoards[idx(them, PieceType::rook)] | queens)) |
        (a.bishopAttacks(k, their) & (p.pieceBoards[idx(them, PieceType::bishop)] | queens));
    Bitboard pinned = 0;
    while (snipers) {
        // A sniper pins when exactly one piece lies between it and the king and that piece is
        // ours. Example: king e1, own knight e4, enemy rook e8 and an otherwise empty file give
        // between = e4, so e4 is pinned; with two pieces in between, neither is pinned.
        const Bitboard between = a.between(k, popLsbUnchecked(snipers)) & p.occupied;
        if (bitCount(between) == 1 && (between & own)) pinned |= between;
    }
    return pinned;
}

} // namespace

// The caller's occupancy lets this answer questions about a board with pieces removed or moved.
Bitboard MoveGenerator::attackersOf(Square square, Color by, const Position& p,
                                    Bitboard occ) const {
    return attackersOfSquare(*attacks_, square, by, p, occ);
}

bool MoveGenerator::isSquareAttacked(Square square, Color by, const Position& p) const {
    // An invalid square counts as not attacked instead of being looked up in the tables.
    if (!square.isValid()) return false;
    return attackersOfSquare(*attacks_, square, by, p, p.occupied) != 0;
}

bool MoveGenerator::isInCheck(Color color, const Position& p) const {
    return isSquareAttacked(p.kingSquare(color), opposite(color), p);
}

// Only the side to move's pins are reported; the other colour's are not.
Bitboard MoveGenerator::pinnedPieces(const Position& p) const {
    return pinnedTo(*attacks_, p, p.sideToMove, p.kingSquare(p.sideToMove));
}

// MARK: generation

namespace {

// Us fixes the colour at compile time. CapturesOnly limits pieces to enemy-occupied targets and
// pawns to captures, en passant and queen promotions, and skips castling. Legal turns on the check
// and pin masks, and Sink either collects or counts.
template <Color Us, bool CapturesOnly, bool Legal, typename Sink>
void generateInto(const PrecomputedAttacks& a, const Position& p, Sink& sink) {
    constexpr Color Them = opposite(Us);
    const Bitboard own = p.colorBitboards[static_cast<std::size_t>(rawValue(Us))];
    const Bitboard their = p.colorBitboards[static_cast<std::size_t>(rawValue(Them))];
    const Bitboard occ = p.occupied;
    const Square king = p.kingSquare(Us);

    LegalityInfo info;
    info.king = king;
    if constexpr (Legal) {
        info.checkers = attackersOfSquare(a, king, Them, p, occ);
        if (info.checkers) {
            // x & (x - 1) clears the lowest set bit, so it is nonzero only with two or more
            // checkers.
            if (info.checkers & (info.checkers - 1))
                info.checkMask = 0; // double check: only the king moves
            else
                info.checkMask = info.checkers | a.between(king, lsbUnchecked(info.checkers));
        }
        info.pinned = pinnedTo(a, p, Us, king);
    }
    // Targets a piece on `from` may legally reach, apart from king moves and en passant.
    auto legalMask = [&](Square from) -> Bitboard {
        if constexpr (!Legal) {
            return bitboard::allSquares;
        } else {
            Bitboard mask = info.checkMask;
            // A pinned piece is further limited to a.line(king, from), on top of checkMask.
            if (info.pinned & from.bitboard()) mask &= a.line(king, from);
            return mask;
        }
    };
    // Captures-only mode aims non-pawn pieces at enemy squares only; otherwise any square not
    // holding an own piece is a target.
    const Bitboard pieceTargets = CapturesOnly ? their : ~own;

    // Pawns.
    // The en-passant target as a bitboard (0 when no capture can land there).
    Square epSquare;
    Bitboard epBit = 0;
    // The square is used only when the position accepts it as plausible; otherwise epBit stays 0
    // and every en-passant branch below is skipped.
    if (p.enPassantSquare && p.enPassantSquare->isValid() &&
        p.isPlausibleEnPassantSquare(*p.enPassantSquare)) {
        epSquare = *p.enPassantSquare;
        epBit = epSquare.bitboard();
    }
    auto enPassantIsLegal = [&](Square from) {
        if constexpr (!Legal) {
            return true;
        } else {
            // Replay the capture on the occupancy: it may uncover a line onto the king (both
            // pawns leave the rank) or fail to answer a check.
            const Square victim(from.rank() * 8 + epSquare.file());
            // XOR lifts both pawns off their squares, and OR places ours on the target.
            const Bitboard after = (occ ^ from.bitboard() ^ victim.bitboard()) | epBit;
            const Bitboard queens = p.pieceBoards[idx(Them, PieceType::queen)];
            const auto k = static_cast<std::size_t>(king.index());
            // The captured pawn is left out of the pawn term, and sliders see the new occupancy.
            // Example: white king a5, white pawn b5, black pawn c5 and black rook h5; after bxc6
            // both pawns have left rank 5, the rook reaches a5, and the capture is rejected.
            return !((a.pawnAttacks(Us, king) & p.pieceBoards[idx(Them, PieceType::pawn)] &
                      ~victim.bitboard()) |
                     (a.knightAttacks[k] & p.pieceBoards[idx(Them, PieceType::knight)]) |
                     (a.bishopAttacks(king, after) &
                      (p.pieceBoards[idx(Them, PieceType::bishop)] | queens)) |
                     (a.rookAttacks(king, after) &
                      (p.pieceBoards[idx(Them, PieceType::rook)] | queens)));
        }
    };
    Bitboard pawns = p.pieceBoards[idx(Us, PieceType::pawn)];
    if constexpr (std::is_same_v<Sink, CountSink>) {
        // Counting needs no order: unpinned pawns are counted a whole board at a time; the
        // loop below handles only pinned pawns.
        const Bitboard free = pawns & ~info.pinned;
        // Pinned pawns stay for the per-pawn loop below, which applies their line mask.
        pawns &= info.pinned;
        constexpr Bitboard last = lastRank<Us>();
        // A single push landing on this rank started from the start rank, so pushing it once more
        // gives the double step.
        constexpr Bitboard doubleStepRank = Us == Color::white ? bitboard::rank3 : bitboard::rank6;
        const auto up = [](Bitboard b) { return Us == Color::white ? b << 8 : b >> 8; };
        Bitboard push1 = up(free) & ~occ;
        // push2 is built from push1 before the check mask is applied, because the square stepped
        // over only has to be empty, not block the check.
        const Bitboard push2 = up(push1 & doubleStepRank) & ~occ & info.checkMask;
        push1 &= info.checkMask;
        const Bitboard westward = free & bitboard::notFileA;
        const Bitboard eastward = free & bitboard::notFileH;
        const Bitboard targets = their & info.checkMask;
        // For white, one rank up and one file toward file A is +7, and toward file H is +9; for
        // black these are -9 and -7. The file masks stop captures from wrapping around the board
        // edge.
        const Bitboard west = (Us == Color::white ? westward << 7 : westward >> 9) & targets;
        const Bitboard east = (Us == Color::white ? eastward << 9 : eastward >> 7) & targets;
        // Each push or capture onto the last rank counts as four promotion moves, as
        // CountSink::promotions does without queenOnly. Example: a free pawn on g7 that can push
        // to g8 and take on h8 adds 8.
        sink.count += bitCount(push1 & ~last) + bitCount(push2) + bitCount(west & ~last) +
                      bitCount(east & ~last) +
                      4 * (bitCount(push1 & last) + bitCount(west & last) + bitCount(east & last));
        if (epBit) {
            // Capturers are found backwards from the target square; only unpinned pawns are
            // counted here, and pinned ones are handled in the loop.
            Bitboard capturers = a.pawnAttacks(Them, epSquare) & free;
            while (capturers)
                if (enPassantIsLegal(popLsbUnchecked(capturers))) ++sink.count;
        }
    }
    while (pawns) {
        const Square from = popLsbUnchecked(pawns);
        const Bitboard mask = legalMask(from);
        const int pushIndex = from.index() + forward<Us>();
        // A pawn whose push would leave the board is skipped, captures included; valid positions
        // hold no pawn on its last rank.
        if (pushIndex < 0 || pushIndex > 63) continue;
        const Square push(pushIndex);
        if (!(occ & push.bitboard())) {
            if (push.bitboard() & lastRank<Us>()) {
                // Push promotions are kept even in captures-only mode, as the queen move only.
                if (mask & push.bitboard()) sink.promotions(from, push, CapturesOnly);
            } else if constexpr (!CapturesOnly) {
                if (mask & push.bitboard()) sink.add(Move(from, push));
                if (from.bitboard() & startRank<Us>()) {
                    const Square twoSteps(pushIndex + forward<Us>());
                    // Each square is tested against the mask separately: a single push may fail to
                    // answer a check while the double push blocks it.
                    if (!(occ & twoSteps.bitboard()) && (mask & twoSteps.bitboard()))
                        sink.add(Move(from, twoSteps));
                }
            }
        }
        // Pawn captures ignore pieceTargets: they need an enemy piece on the diagonal and the
        // legal mask.
        Bitboard captures = a.pawnAttacks(Us, from) & their & mask;
        while (captures) {
            const Square to = popLsbUnchecked(captures);
            if (to.bitboard() & lastRank<Us>())
                sink.promotions(from, to, CapturesOnly);
            else
                sink.add(Move(from, to));
        }
        // En passant comes after the ordinary captures, which keeps the pawn move order fixed.
        if (a.pawnAttacks(Us, from) & epBit) {
            if (enPassantIsLegal(from)) sink.add(Move(from, epSquare, std::nullopt, true, false));
        }
    }

    // Knights, bishops, rooks, queens.
    Bitboard knights = p.pieceBoards[idx(Us, PieceType::knight)];
    while (knights) {
        const Square from = popLsbUnchecked(knights);
        sink.targets(from, a.knightAttacks[static_cast<std::size_t>(from.index())] & pieceTargets &
                               legalMask(from));
    }
    Bitboard bishops = p.pieceBoards[idx(Us, PieceType::bishop)];
    while (bishops) {
        const Square from = popLsbUnchecked(bishops);
        // Slider rays stop at the first piece of either colour; pieceTargets then drops any stop
        // on an own piece.
        sink.targets(from, a.bishopAttacks(from, occ) & pieceTargets & legalMask(from));
    }
    Bitboard rooks = p.pieceBoards[idx(Us, PieceType::rook)];
    while (rooks) {
        const Square from = popLsbUnchecked(rooks);
        sink.targets(from, a.rookAttacks(from, occ) & pieceTargets & legalMask(from));
    }
    Bitboard queens = p.pieceBoards[idx(Us, PieceType::queen)];
    while (queens) {
        const Square from = popLsbUnchecked(queens);
        sink.targets(from, a.queenAttacks(from, occ) & pieceTargets & legalMask(from));
    }

    // King (one only: the lowest).
    const Bitboard kingBoard = p.pieceBoards[idx(Us, PieceType::king)];
    if (kingBoard) {
        // The enemy king is one of the attackers tested below, so in legal mode the squares next
        // to it drop out.
        Bitboard targets = a.kingAttacks[static_cast<std::size_t>(king.index())] & pieceTargets;
        if constexpr (Legal) {
            // Test each target with the king lifted off, so a slider's line through the king's
            // square counts beyond it.
            const Bitboard without = occ ^ king.bitboard();
            Bitboard candidates = targets;
            while (candidates) {
                const Square to = popLsbUnchecked(candidates);
                // Example: a rook on a1 checks a king on e1. With the king still on e1 the rook's
                // ray ends there and f1 looks safe; with the king lifted, the ray reaches f1 and
                // f1 is removed.
                if (attackersOfSquare(a, to, Them, p, without)) targets &= ~to.bitboard();
            }
        }
        sink.targets(king, targets);
    }

    // Castling: only when fully legal (not in check, transit and destination safe).
    if constexpr (!CapturesOnly) {
        const CastlingRights flags = p.castlingRights & p.possibleCastlingRights();
        if (flags.isEmpty()) return;
        // Legal mode reuses the checker set, and pseudo-legal mode computes it here, so castling
        // out of check is refused in both modes.
        if (Legal ? info.checkers != 0 : attackersOfSquare(a, king, Them, p, occ) != 0) return;
        auto safe = [&](int s) { return attackersOfSquare(a, Square(s), Them, p, occ) == 0; };
        auto empty = [&](Bitboard b) { return (occ & b) == 0; };
        // Indices count from the colour's back rank: base + 4 is the king's start square and +6
        // and +2 are the targets, so black castles kingside from 60 to 62.
        constexpr int base = Us == Color::white ? 0 : 56;
        constexpr CastlingRights kingside =
            Us == Color::white ? CastlingRights::whiteKingside : CastlingRights::blackKingside;
        constexpr CastlingRights queenside =
            Us == Color::white ? CastlingRights::whiteQueenside : CastlingRights::blackQueenside;
        if (flags.contains(kingside) &&
            empty(Square(base + 5).bitboard() | Square(base + 6).bitboard()) && safe(base + 5) &&
            safe(base + 6))
            sink.add(Move(Square(base + 4), Square(base + 6), std::nullopt, false, true));
        // Queenside needs three empty squares, but only the two the king crosses or lands on must
        // be safe; base + 1 may be attacked.
        if (flags.contains(queenside) &&
            empty(Square(base + 1).bitboard() | Square(base + 2).bitboard() |
                  Square(base + 3).bitboard()) &&
            safe(base + 2) && safe(base + 3))
            sink.add(Move(Square(base + 4), Square(base + 2), std::nullopt, false, true));
    }
}

template <bool CapturesOnly, bool Legal, typename Sink>
void generateFor(const PrecomputedAttacks& a, const Position& p, Sink& sink) {
    // Turns the runtime side to move into the compile-time colour parameter, so each colour gets
    // its own instantiation.
    if (p.sideToMove == Color::white)
        generateInto<Color::white, CapturesOnly, Legal>(a, p, sink);
    else
        generateInto<Color::black, CapturesOnly, Legal>(a, p, sink);
}

} // namespace

void MoveGenerator::generatePseudoLegalMoves(const Position& position, MoveList& out) const {
    // Cleared here because ListSink only appends.
    out.clear();
    ListSink sink{out};
    generateFor<false, false>(*attacks_, position, sink);
}

void MoveGenerator::generatePseudoLegalCaptures(const Position& position, MoveList& out) const {
    out.clear();
    ListSink sink{out};
    generateFor<true, false>(*attacks_, position, sink);
}

void MoveGenerator::generateLegalMovesUnordered(const Position& position, MoveList& out) const {
    out.clear();
    ListSink sink{out};
    generateFor<false, true>(*attacks_, position, sink);
}

void MoveGenerator::generateLegalMoves(const Position& position, MoveList& out,
                                       std::optional<Move> pvMove) const {
    generateLegalMovesUnordered(position, out);
    orderMoves(out, position, pvMove);
}

void MoveGenerator::generateCaptures(const Position& position, MoveList& out) const {
    out.clear();
    ListSink sink{out};
    generateFor<true, true>(*attacks_, position, sink);
    // Capture lists are ordered with no preferred move.
    orderMoves(out, position, std::nullopt);
}

int MoveGenerator::countLegalMoves(const Position& position) const {
    CountSink sink;
    // Runs the legal generator with CountSink, so nothing is stored and unpinned pawns are counted
    // a whole board at a time.
    generateFor<false, true>(*attacks_, position, sink);
    return sink.count;
}

bool MoveGenerator::hasLegalMove(const Position& position) const {
    return countLegalMoves(position) > 0;
}

// Each convenience form fills a local MoveList through the list form and then copies its moves
// into a new vector.
std::vector<Move> MoveGenerator::generatePseudoLegalMoves(const Position& position) const {
    MoveList list;
    generatePseudoLegalMoves(position, list);
    return list.toVector();
}

std::vector<Move> MoveGenerator::generatePseudoLegalCaptures(const Position& position) const {
    MoveList list;
    generatePseudoLegalCaptures(position, list);
    return list.toVector();
}

std::vector<Move> MoveGenerator::generateLegalMovesUnordered(const Position& position) const {
    MoveList list;
    generateLegalMovesUnordered(position, list);
    return list.toVector();
}

std::vector<Move> MoveGenerator::generateLegalMoves(const Position& position,
                                                    std::optional<Move> pvMove) const {
    MoveList list;
    generateLegalMoves(position, list, pvMove);
    return list.toVector();
}

std::vector<Move> MoveGenerator::generateCaptures(const Position& position) const {
    MoveList list;
    generateCaptures(position, list);
    return list.toVector();
}

// MARK: ordering

namespace {

// victimTerm is 10000 plus ten times a piece value and attackerTerm is minus the value, both
// indexed in typeAt's type order. A pawn taking a queen scores 19000 - 100 = 18900 and a queen
// taking a pawn 11000 - 900 = 10100.
constexpr std::array<int, 6> victimTerm{11000, 13200, 13300, 15000, 19000, 210000};
constexpr std::array<int, 6> attackerTerm{-100, -320, -330, -500, -900, -20000};

// Returns the type index of the piece of either colour on the bit, or -1 when no piece board holds
// it.
int typeAt(const Position& p, Bitboard bit) {
    for (int c = 0; c < 2; ++c)
        for (int t = 0; t < 6; ++t)
            if (p.pieceBoards[static_cast<std::size_t>(c * 6 + t)] & bit) return t;
    return -1;
}

} // namespace

void MoveGenerator::orderMoves(MoveList& moves, const Position& p,
                               std::optional<Move> pvMove) const {
    const int n = moves.size();
    // Scores sit in a parallel stack array sized to the list's capacity, and the sort below moves
    // each score together with its move.
    std::array<int, MoveList::capacity> scores;
    for (int i = 0; i < n; ++i) {
        const Move& m = moves[i];
        // The bonus of 1,000,000 is larger than any other score here, so a matching preferred move
        // sorts first.
        int score = (pvMove && *pvMove == m) ? 1'000'000 : 0;
        const Bitboard toBit = m.to.bitboard();
        // Any move onto an occupied square scores as a capture; an unknown mover type falls back
        // to index 0.
        if (p.occupied & toBit) {
            const int victim = typeAt(p, toBit);
            const int attacker = std::max(0, typeAt(p, m.from.bitboard()));
            score += victimTerm[static_cast<std::size_t>(std::max(victim, 0))] +
                     attackerTerm[static_cast<std::size_t>(attacker)];
        } else if (m.isEnPassant) {
            // En passant lands on an empty square, so it gets the pawn-takes-pawn value directly:
            // 11000 - 100 = 10900.
            score += 10900;
        }
        // This adds on top of any capture score, so a capturing promotion outranks a quiet one.
        if (m.promotion) score += 9000 + baseValue(*m.promotion);
        if (m.isCastling) score += 500;
        scores[static_cast<std::size_t>(i)] = score;
    }
    // Stable insertion sort, highest score first: most scores are 0 and already in place, and
    // it needs no scratch allocation (std::stable_sort may allocate).
    for (int i = 1; i < n; ++i) {
        const int score = scores[static_cast<std::size_t>(i)];
        // An element no higher than its predecessor stays put. The strict < in the shift loop
        // never passes an equal score, which keeps generation order among ties.
        if (score <= scores[static_cast<std::size_t>(i - 1)]) continue;
        const Move move = moves[i];
        int j = i - 1;
        while (j >= 0 && scores[static_cast<std::size_t>(j)] < score) {
            scores[static_cast<std::size_t>(j + 1)] = scores[static_cast<std::size_t>(j)];
            moves[j + 1] = moves[j];
            --j;
        }
        scores[static_cast<std::size_t>(j + 1)] = score;
        moves[j + 1] = move;
    }
}

// MARK: static exchange

int MoveGenerator::staticExchange(const Move& move, const Position& p) const {
    constexpr std::array<int, 6> exchangeValue{100, 320, 330, 500, 900, 20000};
    // A move with an invalid square scores 0.
    if (!move.from.isValid() || !move.to.isValid()) return 0;
    const Square target = move.to;
    const int attackerType = std::max(0, typeAt(p, move.from.bitboard()));
    Bitboard occ = p.occupied;

    // gain[d] is the balance for the side making the d-th capture if the sequence stopped there;
    // gain[0] is what the move itself wins.
    std::array<int, 32> gain{};
    if (move.isEnPassant) {
        // The pawn taken en passant is not on the target square, so it is removed from the
        // occupancy here.
        occ &= ~Square(move.from.rank() * 8 + target.file()).bitboard();
        gain[0] = 100;
    } else if (occ & target.bitboard()) {
        gain[0] =
            exchangeValue[static_cast<std::size_t>(std::max(0, typeAt(p, target.bitboard())))];
    }
    // standing is the value of the piece now on the target, which the next capturer would win. A
    // promotion stands as its new type and trades the pawn's 100 for it, so a quiet queen
    // promotion starts at 900 - 100 = 800.
    int standing = exchangeValue[static_cast<std::size_t>(attackerType)];
    if (move.promotion) {
        standing = exchangeValue[static_cast<std::size_t>(rawValue(*move.promotion))];
        gain[0] += standing - 100;
    }
    occ &= ~move.from.bitboard();
    // The first recapture belongs to the side not to move.
    Color side = opposite(p.sideToMove);

    const PrecomputedAttacks& a = *attacks_;
    const auto t = static_cast<std::size_t>(target.index());
    int last = 0;
    for (int d = 1; d < 32; ++d) {
        const Bitboard bishopsQueens = p.pieceBoards[idx(Color::white, PieceType::bishop)] |
                                       p.pieceBoards[idx(Color::black, PieceType::bishop)] |
                                       p.pieceBoards[idx(Color::white, PieceType::queen)] |
                                       p.pieceBoards[idx(Color::black, PieceType::queen)];
        const Bitboard rooksQueens = p.pieceBoards[idx(Color::white, PieceType::rook)] |
                                     p.pieceBoards[idx(Color::black, PieceType::rook)] |
                                     p.pieceBoards[idx(Color::white, PieceType::queen)] |
                                     p.pieceBoards[idx(Color::black, PieceType::queen)];
        // Attackers of both colours are recomputed each round from the shrinking occupancy, so a
        // slider behind a piece that has just captured joins in.
        const Bitboard all =
            (a.blackPawnAttacks[t] & p.pieceBoards[idx(Color::white, PieceType::pawn)]) |
            (a.whitePawnAttacks[t] & p.pieceBoards[idx(Color::black, PieceType::pawn)]) |
            (a.knightAttacks[t] & (p.pieceBoards[idx(Color::white, PieceType::knight)] |
                                   p.pieceBoards[idx(Color::black, PieceType::knight)])) |
            (a.kingAttacks[t] & (p.pieceBoards[idx(Color::white, PieceType::king)] |
                                 p.pieceBoards[idx(Color::black, PieceType::king)])) |
            (a.bishopAttacks(target, occ) & bishopsQueens) |
            (a.rookAttacks(target, occ) & rooksQueens);
        // Masking with occ drops pieces that have already captured.
        const Bitboard attackers =
            all & occ & p.colorBitboards[static_cast<std::size_t>(rawValue(side))];
        if (!attackers) break;
        int type = 0;
        Bitboard of = 0;
        // The first type with an attacker, in index order, is the least valuable one that can
        // capture next.
        for (; type < 6; ++type) {
            of = attackers & p.pieceBoards[idx(side, static_cast<PieceType>(type))];
            if (of) break;
        }
        if (!of) break; // colour board out of step with the piece boards
        const auto dd = static_cast<std::size_t>(d);
        gain[dd] = standing - gain[dd - 1];
        standing = exchangeValue[static_cast<std::size_t>(type)];
        last = d;
        // Example: pawn takes a knight defended by a pawn. gain[0] = 320 and the recapture gives
        // gain[1] = 100 - 320 = -220; max(-320, -220) is negative, so the loop stops.
        if (std::max(-gain[dd - 1], gain[dd]) < 0) break;
        side = opposite(side);
        // Only the lowest square of the chosen type is lifted, as that piece moves onto the
        // target.
        occ &= ~lsbUnchecked(of).bitboard();
    }
    // Backs the balances up: at each depth the side chooses between stopping (-gain[d-1]) and
    // capturing (gain[d]). In the pawn-takes-knight example, gain[0] = -max(-320, -220) = 220.
    for (int d = last; d >= 1; --d) {
        const auto dd = static_cast<std::size_t>(d);
        gain[dd - 1] = -std::max(-gain[dd - 1], gain[dd]);
    }
    return gain[0];
}

} // namespace sendrovi
