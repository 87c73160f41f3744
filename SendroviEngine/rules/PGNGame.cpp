#include "rules/PGNGame.h"

namespace sendrovi {

namespace {

// The map is sorted, so the range from begin to upper_bound(limit) holds exactly the keys at most
// limit. For example, keys 0, 3 and 5 with limit 3 keep 0 and 3, and a limit below every key gives
// an empty map.
std::map<int, std::vector<std::string>> upTo(const std::map<int, std::vector<std::string>>& map,
                                             int limit) {
    return {map.begin(), map.upper_bound(limit)};
}

} // namespace

// All three maps get the same cut, so with limit k the annotations after the k-th move stay and
// those of later plies are dropped.
PGNAnnotations PGNAnnotations::truncated(int limit) const {
    return PGNAnnotations{upTo(comments, limit), upTo(nags, limit), upTo(variations, limit)};
}

PGNParseError PGNParseError::invalidFEN(UserText fenError) {
    PGNParseError e;
    e.kind = Kind::invalidFEN;
    e.fenError = std::move(fenError);
    return e;
}

PGNParseError PGNParseError::unclosedTag(int line) {
    PGNParseError e;
    e.kind = Kind::unclosedTag;
    e.line = line;
    return e;
}

PGNParseError PGNParseError::malformedTag(int line, std::string text) {
    PGNParseError e;
    e.kind = Kind::malformedTag;
    e.line = line;
    e.text = std::move(text);
    return e;
}

PGNParseError PGNParseError::illegalMove(std::string token, int moveNumber, Color color,
                                         std::string fen) {
    PGNParseError e;
    e.kind = Kind::illegalMove;
    e.text = std::move(token);
    e.moveNumber = moveNumber;
    e.color = color;
    e.fen = std::move(fen);
    return e;
}

PGNParseError PGNParseError::syntaxError(std::string text) {
    PGNParseError e;
    e.kind = Kind::syntaxError;
    e.text = std::move(text);
    return e;
}

PGNParseError PGNParseError::emptyInput() {
    PGNParseError e;
    e.kind = Kind::emptyInput;
    return e;
}

PGNParseError PGNParseError::unclosedComment() {
    PGNParseError e;
    e.kind = Kind::unclosedComment;
    return e;
}

PGNParseError PGNParseError::unclosedVariation() {
    PGNParseError e;
    e.kind = Kind::unclosedVariation;
    return e;
}

PGNParseError PGNParseError::unexpectedClosingBracket() {
    PGNParseError e;
    e.kind = Kind::unexpectedClosingBracket;
    return e;
}

PGNParseError PGNParseError::unexpectedClosingParen() {
    PGNParseError e;
    e.kind = Kind::unexpectedClosingParen;
    return e;
}

// The detail and line arguments are built once for every kind, but only the kinds whose template
// uses them pass them on. The fen field is never part of a message.
UserText PGNParseError::userText() const {
    const UserText detail = UserText::data(text);
    const UserText lineNumber = UserText::number(line);
    switch (kind) {
    case Kind::invalidFEN:
        return {USER_TEXT("Ungültige FEN im SetUp-Tag: %@"), {fenError}};
    case Kind::unclosedTag:
        return {USER_TEXT("Nicht geschlossenes Tag '[' in Zeile %lld."), {lineNumber}};
    case Kind::malformedTag:
        return {USER_TEXT("Fehlerhaftes Tag-Format in Zeile %lld: '%@'"), {lineNumber, detail}};
    case Kind::illegalMove:
        return {USER_TEXT("Ungültiger oder illegaler Zug '%@' in Zug %lld (%@)."),
                {detail, UserText::number(moveNumber), UserText(std::string(germanName(color)))}};
    case Kind::syntaxError:
        return {USER_TEXT("PGN-Syntaxfehler: %@"), {detail}};
    case Kind::emptyInput:
        return USER_TEXT("Die PGN-Eingabe ist leer.");
    case Kind::unclosedComment:
        return USER_TEXT("Kommentar '{' wurde nicht mit '}' geschlossen.");
    case Kind::unclosedVariation:
        return USER_TEXT("Variante '(' wurde nicht mit ')' geschlossen.");
    case Kind::unexpectedClosingBracket:
        return USER_TEXT("Unerwartete schließende geschweifte Klammer '}' ohne Öffnung.");
    case Kind::unexpectedClosingParen:
        return USER_TEXT("Unerwartete schließende Klammer ')' ohne Öffnung.");
    }
    // Every enumerator returns inside the switch, so this empty text is reached only for a kind
    // value outside them.
    return {};
}

} // namespace sendrovi
