#include "rules/Notation.h"

namespace sendrovi {

std::string Notation::moveToSAN(const Move& move, Position& position) const {
    MoveList legal;
    // Only piece moves need the other legal moves (for disambiguation).
    const auto piece = position.piece(move.from);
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

std::string_view Notation::checkMark(const Position& position) const {
    if (!moveGen.isInCheck(position.sideToMove, position)) return {};
    return moveGen.hasLegalMove(position) ? "+" : "#";
}

Notation::FormattedPV Notation::formatPV(const std::vector<Move>& moves,
                                         const Position& position) const {
    FormattedPV result;
    result.sanMoves.reserve(moves.size());
    Position copy = position;
    int number = copy.fullmoveNumber;
    bool first = true;
    for (const Move& move : moves) {
        std::string san = moveToSAN(move, copy);
        if (!first) result.formattedString += ' ';
        if (copy.sideToMove == Color::white) {
            result.formattedString += std::to_string(number) + ". " + san;
        } else {
            if (first) result.formattedString += std::to_string(number) + "... ";
            result.formattedString += san;
            ++number;
        }
        result.sanMoves.push_back(std::move(san));
        copy.makeMove(move);
        first = false;
    }
    return result;
}

} // namespace sendrovi
