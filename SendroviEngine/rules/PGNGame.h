#pragma once

// The values of PGN reading and writing: one game with its tags and annotations, the summary
// of a game in a collection, and the reader's errors with their German texts.

#include "rules/ChessTypes.h"
#include "rules/Move.h"
#include "rules/Position.h"
#include "rules/UserText.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sendrovi {

// Comments, NAGs and variations of the main line, keyed by ply: the number of main-line moves
// played before the annotation's place (0 before the first move, k after the k-th move).
struct PGNAnnotations {
    std::map<int, std::vector<std::string>> comments;   // without braces or ";", trimmed
    std::map<int, std::vector<std::string>> nags;       // "$1", "$14", ...
    std::map<int, std::vector<std::string>> variations; // raw text between the outer parentheses

    bool isEmpty() const { return comments.empty() && nags.empty() && variations.empty(); }
    // A copy keeping the entries whose key is at most `limit`.
    PGNAnnotations truncated(int limit) const;

    friend bool operator==(const PGNAnnotations&, const PGNAnnotations&) = default;
};

struct PGNGame {
    std::map<std::string, std::string> tags; // unescaped values; a repeated name keeps its last
    std::vector<std::string> tagOrder;       // names in order of first occurrence
    Position initialPosition;                // from the "FEN" tag, else the start position
    std::vector<Move> moves;                 // main line
    std::vector<std::string> sanMoves;       // SAN of each move as the notation writes it
    std::string result = "*";
    PGNAnnotations annotations;

    friend bool operator==(const PGNGame&, const PGNGame&) = default;
};

// One game of a collection, for a picker.
struct PGNGameSummary {
    int index = 0; // position in PGN::splitGames of the collection
    std::string white = "?";
    std::string black = "?";
    std::string event;
    std::string date;
    std::string result = "*";
    int moveCount = 0;                // plies of the main line; 0 when the game does not read
    std::optional<UserText> error;    // why the game does not read

    int id() const { return index; }

    friend bool operator==(const PGNGameSummary&, const PGNGameSummary&) = default;
};

class PGNParseError {
public:
    enum class Kind {
        invalidFEN,   // text: the FEN reader's German description
        unclosedTag,  // line
        malformedTag, // line, text: the trimmed line
        illegalMove,  // text: the word as written, moveNumber, color, fen
        syntaxError,  // text (not produced by the reader)
        emptyInput,
        unclosedComment,
        unclosedVariation,
        unexpectedClosingBracket,
        unexpectedClosingParen,
    };

    Kind kind = Kind::emptyInput;
    int line = 0; // from 1; CR LF counts as one line break
    std::string text;
    int moveNumber = 0;
    Color color = Color::white;
    std::string fen; // carried, not shown
    UserText fenError; // invalidFEN: why the SetUp position does not read

    static PGNParseError invalidFEN(UserText fenError);
    static PGNParseError unclosedTag(int line);
    static PGNParseError malformedTag(int line, std::string text);
    static PGNParseError illegalMove(std::string token, int moveNumber, Color color,
                                     std::string fen);
    static PGNParseError syntaxError(std::string text);
    static PGNParseError emptyInput();
    static PGNParseError unclosedComment();
    static PGNParseError unclosedVariation();
    static PGNParseError unexpectedClosingBracket();
    static PGNParseError unexpectedClosingParen();

    // The German message shown to the user.
    UserText userText() const;
    std::string errorDescription() const { return userText().german(); }
    std::string germanDescription() const { return errorDescription(); }

    friend bool operator==(const PGNParseError&, const PGNParseError&) = default;
};

} // namespace sendrovi
