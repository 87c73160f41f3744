/*
 * Turns a normalized SAN word into a legal move by building only the candidates the word can name.
 * Castling words are matched among the legal castling moves. Other words give a target square and
 * a piece type, from which pawn steps, captures, en passant and promotions, or the pieces of that
 * type attacking the target, are produced. Candidates that could expose the king are tried on the
 * board. playAmong then compares each survivor's SAN with the word and leaves the match played,
 * and match undoes it.
 */
#include "rules/SANMatcher.h"

#include "rules/MoveList.h"

#include <array>

namespace sendrovi {

namespace {

std::optional<PieceType> pieceForLetter(char c) {
    switch (c) {
    case 'N':
        return PieceType::knight;
    case 'B':
        return PieceType::bishop;
    case 'R':
        return PieceType::rook;
    case 'Q':
        return PieceType::queen;
    case 'K':
        return PieceType::king;
    default:
        break;
    }
    // Lowercase file letters start pawn words such as "exd5", so 'b' means a pawn and only 'B' a
    // bishop.
    if (c >= 'a' && c <= 'h') return PieceType::pawn;
    return std::nullopt;
}

constexpr std::array<PieceType, 4> promotionOrder{PieceType::queen, PieceType::rook,
                                                  PieceType::bishop, PieceType::knight};

// A promoting step or capture yields one move per promotion piece; the SAN comparison keeps the
// one the word names.
void addPawnMove(MoveList& out, Square from, Square to, bool promotes, bool enPassant = false) {
    if (!promotes) {
        out.push_back(Move(from, to, std::nullopt, enPassant));
        return;
    }
    for (PieceType type : promotionOrder)
        out.push_back(Move(from, to, type));
}

} // namespace

bool SANMatcher::playAmong(const MoveList& legal, std::string_view word, Position& position,
                           Move& move, std::string& san) const {
    for (const Move& candidate : legal) {
        // The word carries no check mark, so the comparison uses SAN without one; the mark is
        // added after making the move, from the resulting position.
        std::string text = notation_.sanWithoutMark(candidate, position, legal);
        if (text != word) continue;
        position.makeMove(candidate);
        text += notation_.checkMark(position);
        move = candidate;
        san = std::move(text);
        return true;
    }
    return false;
}

bool SANMatcher::match(std::string_view word, Position& position, Move& move,
                       std::string& san) const {
    const bool inCheck = generator_.isInCheck(position.sideToMove, position);
    if (!play(word, position, inCheck, move, san)) return false;
    // play leaves the matched move made, so undoing it here restores the position.
    position.unmakeMove(move);
    return true;
}

bool SANMatcher::play(std::string_view word, Position& position, bool inCheck, Move& move,
                      std::string& san) const {
    if (word == "O-O" || word == "O-O-O") {
        MoveList legal;
        generator_.generateLegalMovesUnordered(position, legal);
        MoveList castling;
        for (const Move& m : legal)
            if (m.isCastling) castling.push_back(m);
        return playAmong(castling, word, position, move, san);
    }

    // The target square is the last square name of the word (before a promotion suffix).
    std::string_view body = word;
    // The size check comes before word.front() below, so an empty word returns false instead of
    // being read.
    if (body.size() >= 4 && body[body.size() - 2] == '=') body.remove_suffix(2);
    if (body.size() < 2) return false;
    const char file = body[body.size() - 2];
    const char rank = body[body.size() - 1];
    if (file < 'a' || file > 'h' || rank < '1' || rank > '8') return false;
    // Example: "Nf3" gives file 'f' and rank '3', so the target is 2 * 8 + 5 = 21.
    const Square target((rank - '1') * 8 + (file - 'a'));
    const auto type = pieceForLetter(word.front());
    if (!type) return false;

    const Color us = position.sideToMove;
    const Color them = opposite(us);
    const Bitboard own = position.colorBitboards[static_cast<std::size_t>(rawValue(us))];
    const Bitboard their = position.colorBitboards[static_cast<std::size_t>(rawValue(them))];
    if (own & target.bitboard()) return false;

    // Pseudo-legal moves of that piece type to the target, with the generator's flags.
    MoveList candidates;
    if (*type == PieceType::pawn) {
        const Bitboard pawns = position.bitboard(us, PieceType::pawn);
        const int forward = pawnDirection(us);
        const bool promotes = target.rank() == promotionRank(us);
        // Pawn steps and en passant go to an empty square; ordinary captures need an opposing
        // piece there.
        if (!(position.occupied & target.bitboard())) {
            const Square single(target.index() - forward);
            // Rank index 3 is the fourth rank and 4 the fifth, where white and black double steps
            // end; the square in between must be empty.
            const int doubleRank = us == Color::white ? 3 : 4;
            if (pawns & single.bitboard()) {
                addPawnMove(candidates, single, target, promotes);
            } else if (target.rank() == doubleRank && !(position.occupied & single.bitboard())) {
                const Square start(target.index() - 2 * forward);
                if (pawns & start.bitboard()) candidates.push_back(Move(start, target));
            }
            if (position.enPassantSquare == target && position.isPlausibleEnPassantSquare(target)) {
                // The squares an opposing pawn on the target would attack are exactly those from
                // which one of our pawns attacks the target.
                Bitboard from = generator_.attacks().pawnAttacks(them, target) & pawns;
                while (const auto s = popLsb(from))
                    addPawnMove(candidates, *s, target, false, true);
            }
        } else if (their & target.bitboard()) {
            Bitboard from = generator_.attacks().pawnAttacks(them, target) & pawns;
            while (const auto s = popLsb(from))
                addPawnMove(candidates, *s, target, promotes);
        }
    } else {
        Bitboard from = generator_.attackersOf(target, us, position, position.occupied) &
                        position.bitboard(us, *type);
        while (const auto s = popLsb(from))
            candidates.push_back(Move(*s, target));
    }

    // Legal: the mover's king is not attacked afterwards. As in the generator's own filter, only
    // king moves, en-passant captures, pinned pieces and replies to check need to be tried.
    MoveList legal;
    if (candidates.empty()) return false;
    // In check every candidate is tried on the board, so no pin set is needed.
    const Bitboard pinned = inCheck ? 0 : generator_.pinnedPieces(position);
    const Bitboard king = position.bitboard(us, PieceType::king);
    for (const Move& candidate : candidates) {
        const Bitboard from = candidate.from.bitboard();
        // Outside check, a move by an unpinned piece that is not the king and is not en passant
        // cannot leave the king attacked.
        if (!inCheck && !candidate.isEnPassant && !(from & (pinned | king))) {
            legal.push_back(candidate);
            continue;
        }
        position.makeMove(candidate);
        if (!generator_.isInCheck(us, position)) legal.push_back(candidate);
        position.unmakeMove(candidate);
    }
    return playAmong(legal, word, position, move, san);
}

} // namespace sendrovi
