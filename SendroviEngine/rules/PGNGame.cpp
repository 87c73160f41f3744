#include "rules/PGNGame.h"

namespace sendrovi {

namespace {

std::map<int, std::vector<std::string>> upTo(const std::map<int, std::vector<std::string>>& map,
                                             int limit) {
    return {map.begin(), map.upper_bound(limit)};
}

} // namespace

PGNAnnotations PGNAnnotations::truncated(int limit) const {
    return PGNAnnotations{upTo(comments, limit), upTo(nags, limit), upTo(variations, limit)};
}

PGNParseError PGNParseError::invalidFEN(std::string description) {
    PGNParseError e;
    e.kind = Kind::invalidFEN;
    e.text = std::move(description);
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

std::string PGNParseError::errorDescription() const {
    switch (kind) {
    case Kind::invalidFEN:
        return "Ungültige FEN im SetUp-Tag: " + text;
    case Kind::unclosedTag:
        return "Nicht geschlossenes Tag '[' in Zeile " + std::to_string(line) + ".";
    case Kind::malformedTag:
        return "Fehlerhaftes Tag-Format in Zeile " + std::to_string(line) + ": '" + text + "'";
    case Kind::illegalMove:
        return "Ungültiger oder illegaler Zug '" + text + "' in Zug " + std::to_string(moveNumber) +
               " (" + std::string(germanName(color)) + ").";
    case Kind::syntaxError:
        return "PGN-Syntaxfehler: " + text;
    case Kind::emptyInput:
        return "Die PGN-Eingabe ist leer.";
    case Kind::unclosedComment:
        return "Kommentar '{' wurde nicht mit '}' geschlossen.";
    case Kind::unclosedVariation:
        return "Variante '(' wurde nicht mit ')' geschlossen.";
    case Kind::unexpectedClosingBracket:
        return "Unerwartete schließende geschweifte Klammer '}' ohne Öffnung.";
    case Kind::unexpectedClosingParen:
        return "Unerwartete schließende Klammer ')' ohne Öffnung.";
    }
    return {};
}

} // namespace sendrovi
