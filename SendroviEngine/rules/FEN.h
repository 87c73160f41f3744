#pragma once

// FEN reading and validation with German error texts, and the legality check of positions
// built in the board editor. The writer is Position::fen().
//
//   auto result = FENValidator::validate(text);  // Result<Position, FENValidationError>
//   if (!result) show(result.error().errorDescription());

#include "rules/ChessTypes.h"
#include "rules/Position.h"
#include "rules/Result.h"
#include "rules/UserText.h"

#include <string>
#include <string_view>

namespace sendrovi {

class FENValidationError {
public:
    enum class Kind {
        invalidFieldCount,            // count
        invalidRanksCount,            // count
        invalidRankSquareCount,       // rank, count
        invalidCharacter,             // text (the character), rank
        missingKing,                  // color
        tooManyKings,                 // color, count
        pawnOnEndRank,                // color, rank
        inactiveKingInCheck,          // color
        invalidActiveColor,           // text
        invalidCastlingRights,        // text
        castlingRightImpossible,      // text (the right), reason
        invalidEnPassantSquare,       // text
        enPassantSquareInvalidTarget, // text (the square), reason
        invalidHalfmoveClock,         // text
        invalidFullmoveNumber,        // text
        kingsAdjacent,
        // Beyond the letters of the board: what no game can reach.
        tooManyPawns,          // color, count
        tooManyMen,            // color, count (pieces and pawns)
        tooManyPromotedPieces, // color, count (promoted), secondCount (missing pawns)
        tooManyCheckers,       // color (of the king), count
        unreachableCheck,      // color (of the king)
    };

    Kind kind = Kind::invalidFieldCount;
    int count = 0;
    int rank = 0; // chess rank number 1..8
    int secondCount = 0;
    Color color = Color::white;
    std::string text;   // the offending character or field exactly as written
    UserText reason;    // why castlingRightImpossible / enPassantSquareInvalidTarget; "zu groß"
                        // for a counter above Position::maxMoveCounter

    static FENValidationError invalidFieldCount(int count);
    static FENValidationError invalidRanksCount(int count);
    static FENValidationError invalidRankSquareCount(int rank, int count);
    static FENValidationError invalidCharacter(std::string character, int rank);
    static FENValidationError missingKing(Color color);
    static FENValidationError tooManyKings(Color color, int count);
    static FENValidationError pawnOnEndRank(Color color, int rank);
    static FENValidationError inactiveKingInCheck(Color color);
    static FENValidationError invalidActiveColor(std::string field);
    static FENValidationError invalidCastlingRights(std::string field);
    static FENValidationError castlingRightImpossible(std::string right, UserText reason);
    static FENValidationError invalidEnPassantSquare(std::string field);
    static FENValidationError enPassantSquareInvalidTarget(std::string square, UserText reason);
    static FENValidationError invalidHalfmoveClock(std::string field);
    static FENValidationError invalidFullmoveNumber(std::string field);
    static FENValidationError halfmoveClockTooLarge(std::string field);
    static FENValidationError fullmoveNumberTooLarge(std::string field);
    static FENValidationError kingsAdjacent();
    static FENValidationError tooManyPawns(Color color, int count);
    static FENValidationError tooManyMen(Color color, int count);
    static FENValidationError tooManyPromotedPieces(Color color, int promoted, int missingPawns);
    static FENValidationError tooManyCheckers(Color king, int count);
    static FENValidationError unreachableCheck(Color king);

    // The German message shown to the user.
    UserText userText() const;
    std::string errorDescription() const { return userText().german(); }
    std::string germanDescription() const { return errorDescription(); }

    friend bool operator==(const FENValidationError&, const FENValidationError&) = default;
};

struct FENValidator {
    // Parses and validates in one pass; the first problem found is the error.
    static Result<Position, FENValidationError> validate(std::string_view fen);
    // Legality of an editor position: kings, pawns on end ranks, rights, en passant, check.
    static Result<void, FENValidationError> validate(const Position& position);
    // The same, and what no game reaches is refused too (Reachability.h): for positions a user
    // sets up. Engines, tables and test suites take any position that play can go on from.
    static Result<Position, FENValidationError> validateReachable(std::string_view fen);
    static Result<void, FENValidationError> validateReachable(const Position& position);
};

} // namespace sendrovi
