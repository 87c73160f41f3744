/*
 * Writes moves in standard algebraic notation and formats a line of moves with move numbers.
 * moveToSAN builds the text from the position before the move, using the legal move list only to
 * disambiguate piece moves. It then makes the move on the position, reads check or mate from the
 * result and unmakes it, leaving the caller's position as it was. formatPV walks a copy of the
 * start position, writing each move before playing it.
 */
#include "rules/Notation.h"

namespace sendrovi {

std::string Notation::moveToSAN(const Move& move, Position& position) const {
    MoveList legal;
    // Only piece moves need the other legal moves (for disambiguation).
    const auto piece = position.piece(move.from);
    // Pawns name their file only when capturing and castling has fixed text, so the generator runs
    // only for other pieces; otherwise the empty list is passed on.
    if (piece && piece->type != PieceType::pawn && !move.isCastling)
        moveGen.generateLegalMovesUnordered(position, legal);
    return moveToSAN(move, position, legal);
}

std::string Notation::moveToSAN(const Move& move, const Position& position) const {
    Position copy = position;
    return moveToSAN(move, copy);
}

std::string Notation::moveToSAN(const Move& move, Position& position,
                                const MoveList& legalMoves) const {
    if (!position.piece(move.from)) return move.uci();
    std::string text = sanWithoutMark(move, position, legalMoves);
    appendCheckOrMate(text, move, position);
    return text;
}

std::string Notation::sanWithoutMark(const Move& move, const Position& position,
                                     const MoveList& legalMoves) const {
    const auto piece = position.piece(move.from);
    if (!piece) return move.uci();
    // Castling is told apart by the target file: file 6 gives O-O and any other file O-O-O.
    if (move.isCastling) return move.to.file() == 6 ? "O-O" : "O-O-O";

    std::string text;
    text.reserve(10);
    const bool capture = position.piece(move.to).has_value();
    if (piece->type == PieceType::pawn) {
        if (capture || move.isEnPassant) {
            text += static_cast<char>('a' + move.from.file());
            text += 'x';
        }
    } else {
        text += sanLetter(piece->type);
        // Only legal rivals count: a pinned piece that cannot reach the square forces nothing.
        bool rivals = false;
        bool sameFile = false;
        bool sameRank = false;
        for (const Move& other : legalMoves) {
            if (other.to != move.to || other.from == move.from) continue;
            const auto otherPiece = position.piece(other.from);
            if (!otherPiece || otherPiece->type != piece->type) continue;
            rivals = true;
            sameFile = sameFile || other.from.file() == move.from.file();
            sameRank = sameRank || other.from.rank() == move.from.rank();
        }
        if (rivals) {
            // The file is preferred, then the rank, then both. Knights on b1 and f1 that can both
            // reach d2 give Nbd2; rooks on a1 and a5 that can both reach a3 share a file and give
            // R1a3.
            if (!sameFile) {
                text += static_cast<char>('a' + move.from.file());
            } else if (!sameRank) {
                text += static_cast<char>('1' + move.from.rank());
            } else {
                text += static_cast<char>('a' + move.from.file());
                text += static_cast<char>('1' + move.from.rank());
            }
        }
        if (capture) text += 'x';
    }
    text += static_cast<char>('a' + move.to.file());
    text += static_cast<char>('1' + move.to.rank());
    if (move.promotion) {
        text += '=';
        text += sanLetter(*move.promotion);
    }
    return text;
}

void Notation::appendCheckOrMate(std::string& text, const Move& move, Position& position) const {
    position.makeMove(move);
    text += checkMark(position);
    position.unmakeMove(move);
}

// Empty when the side now to move is not in check; otherwise # when that side has no legal move
// and + when it has one.
std::string_view Notation::checkMark(const Position& position) const {
    if (!moveGen.isInCheck(position.sideToMove, position)) return {};
    return moveGen.hasLegalMove(position) ? "+" : "#";
}

// Example with black moving first at fullmove 10: ply 0 gives 10..., ply 1 gives 11. and ply 2
// gives nothing. With white first, ply 0 gives 10. and ply 1 gives nothing.
std::string Notation::moveNumberPrefix(std::size_t ply, int fullmoveNumber, Color firstMover) {
    const std::size_t fromWhite = ply + (firstMover == Color::black ? 1 : 0);
    const std::string number = std::to_string(fullmoveNumber + static_cast<int>(fromWhite / 2));
    if (fromWhite % 2 == 0) return number + '.';
    if (ply == 0) return number + "...";
    return {};
}

Notation::FormattedPV Notation::formatPV(const std::vector<Move>& moves,
                                         const Position& position) const {
    FormattedPV result;
    result.sanMoves.reserve(moves.size());
    Position copy = position;
    for (std::size_t ply = 0; ply < moves.size(); ++ply) {
        // The SAN is taken before the move is made on copy, which then advances to the next ply.
        std::string san = moveToSAN(moves[ply], copy);
        if (ply > 0) result.formattedString += ' ';
        const std::string number =
            moveNumberPrefix(ply, position.fullmoveNumber, position.sideToMove);
        if (!number.empty()) {
            result.formattedString += number;
            result.formattedString += ' ';
        }
        result.formattedString += san;
        result.sanMoves.push_back(std::move(san));
        copy.makeMove(moves[ply]);
    }
    return result;
}

} // namespace sendrovi
