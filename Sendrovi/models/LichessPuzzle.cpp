/*
 * Turns a puzzle service response into a checked puzzle in two stages. decode parses the body into
 * the raw game and puzzle records and stops with a German reason at the first member that is
 * missing or of the wrong kind. validate then rebuilds the starting position, either from the
 * puzzle's own FEN or by replaying the game's PGN, and plays every solution move on it before it
 * fills an OnlinePuzzle. LichessPuzzleError describes failures of both stages and of the network
 * client; fields a kind does not use stay zero or empty.
 */
#include "models/LichessPuzzle.h"

#include "models/AppLanguage.h"
#include "models/JsonCoding.h"
#include "models/LibraryPuzzle.h"
#include "rules/FEN.h"
#include "rules/PGN.h"

namespace sendrovi::app {

namespace {

// Optional members: missing or null is none, another kind fails the decoding.
template <typename T>
bool readOptional(const Json& object, const char* key, std::optional<T>& field) {
    // The field is written only when a value of the right kind is present; on absence, null or
    // failure it keeps what it held.
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return true;
    if constexpr (std::is_same_v<T, QString>) {
        if (!it->is_string()) return false;
        field = fromUtf8(it->get<std::string>());
    } else if constexpr (std::is_same_v<T, qint64>) {
        // is_number_integer accepts signed and unsigned integers but not a number written with a
        // fraction or exponent, so 1500.0 fails.
        if (!it->is_number_integer()) return false;
        field = it->get<qint64>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) return false;
        field = it->get<bool>();
    }
    return true;
}

std::optional<QString> decodeGame(const Json& json, LichessGame& game) {
    if (!json.is_object()) return localized("„game“ ist kein Objekt.");
    const auto id = readString(json, "id");
    const auto pgn = readString(json, "pgn");
    // The required id and pgn are reported before any optional member, id first.
    if (!id) return localized("„game.id“ fehlt oder ist kein Text.");
    if (!pgn) return localized("„game.pgn“ fehlt oder ist kein Text.");
    game.id = *id;
    game.pgn = *pgn;
    // On any error the game may already be partly filled; decode discards it together with the
    // response.
    if (!readOptional(json, "rated", game.rated) || !readOptional(json, "clock", game.clock))
        return localized("„game“ enthält einen Wert der falschen Art.");
    if (const auto it = json.find("perf"); it != json.end() && !it->is_null()) {
        if (!it->is_object()) return localized("„game.perf“ ist kein Objekt.");
        LichessPerf perf;
        if (!readOptional(*it, "key", perf.key) || !readOptional(*it, "name", perf.name))
            return localized("„game.perf“ enthält einen Wert der falschen Art.");
        game.perf = perf;
    }
    // A null or missing players member leaves players empty, while an empty array gives an empty
    // list; one bad entry rejects the whole game.
    if (const auto it = json.find("players"); it != json.end() && !it->is_null()) {
        if (!it->is_array()) return localized("„game.players“ ist keine Liste.");
        std::vector<LichessPlayer> players;
        for (const Json& element : *it) {
            LichessPlayer player;
            if (!element.is_object() || !readOptional(element, "name", player.name) ||
                !readOptional(element, "id", player.id) ||
                !readOptional(element, "color", player.color) ||
                !readOptional(element, "rating", player.rating) ||
                !readOptional(element, "title", player.title))
                return localized("„game.players“ enthält einen ungültigen Eintrag.");
            players.push_back(player);
        }
        game.players = std::move(players);
    }
    return std::nullopt;
}

std::optional<QString> decodePuzzle(const Json& json, LichessPuzzleRaw& puzzle) {
    if (!json.is_object()) return localized("„puzzle“ ist kein Objekt.");
    const auto id = readString(json, "id");
    const auto rating = readInteger(json, "rating");
    const auto solution = readStringList(json, "solution");
    const auto themes = readStringList(json, "themes");
    // All four required members are read first, then the first failure is reported in the order
    // id, rating, solution, themes.
    if (!id) return localized("„puzzle.id“ fehlt oder ist kein Text.");
    // readInteger sets no range here, so a negative or zero rating passes.
    if (!rating) return localized("„puzzle.rating“ fehlt oder ist keine Zahl.");
    if (!solution) return localized("„puzzle.solution“ fehlt oder ist keine Textliste.");
    if (!themes) return localized("„puzzle.themes“ fehlt oder ist keine Textliste.");
    puzzle.id = *id;
    puzzle.rating = *rating;
    puzzle.solution = *solution;
    puzzle.themes = *themes;
    if (!readOptional(json, "plays", puzzle.plays) ||
        !readOptional(json, "initialPly", puzzle.initialPly) ||
        !readOptional(json, "fen", puzzle.fen) || !readOptional(json, "lastMove", puzzle.lastMove))
        return localized("„puzzle“ enthält einen Wert der falschen Art.");
    return std::nullopt;
}

} // namespace

std::variant<LichessPuzzleResponse, LichessPuzzleResponse::DecodingError>
LichessPuzzleResponse::decode(const QByteArray& body) {
    const auto json = parseJson(body);
    // parseJson also refuses text nested deeper than kMaxJsonNesting, which lands here as invalid
    // JSON.
    if (!json) return DecodingError{localized("Die Antwort ist kein gültiges JSON.")};
    if (!json->is_object()) return DecodingError{localized("Die Antwort ist kein JSON-Objekt.")};
    LichessPuzzleResponse response;
    // Both keys are checked before indexing, since operator[] on a const object needs the key to
    // exist; game is decoded first, so a body wrong in both places reports the game's error.
    if (!json->contains("game")) return DecodingError{localized("„game“ fehlt.")};
    if (!json->contains("puzzle")) return DecodingError{localized("„puzzle“ fehlt.")};
    if (auto error = decodeGame((*json)["game"], response.game)) return DecodingError{*error};
    if (auto error = decodePuzzle((*json)["puzzle"], response.puzzle)) return DecodingError{*error};
    return response;
}

namespace {

// Fields a kind does not use stay zero or empty, so the defaulted operator== compares two errors
// of one kind by their used fields only.
LichessPuzzleError makeError(LichessPuzzleError::Kind kind, QString text = {}, qint64 number = 0,
                             qint64 available = 0, QString fen = {}) {
    LichessPuzzleError error;
    error.kind = kind;
    error.text = std::move(text);
    error.number = number;
    error.available = available;
    error.fen = std::move(fen);
    return error;
}

} // namespace

LichessPuzzleError LichessPuzzleError::invalidFEN(QString description) {
    return makeError(Kind::invalidFEN, std::move(description));
}
LichessPuzzleError LichessPuzzleError::pgnParseFailed(QString description) {
    return makeError(Kind::pgnParseFailed, std::move(description));
}
LichessPuzzleError LichessPuzzleError::invalidInitialPly(qint64 ply, qint64 available) {
    return makeError(Kind::invalidInitialPly, {}, ply, available);
}
LichessPuzzleError LichessPuzzleError::illegalSolutionMove(QString uci, qint64 step, QString fen) {
    return makeError(Kind::illegalSolutionMove, std::move(uci), step, 0, std::move(fen));
}
LichessPuzzleError LichessPuzzleError::rateLimited(qint64 retryAfterSeconds) {
    return makeError(Kind::rateLimited, {}, retryAfterSeconds);
}
LichessPuzzleError LichessPuzzleError::networkError(QString text) {
    return makeError(Kind::networkError, std::move(text));
}
LichessPuzzleError LichessPuzzleError::notFound(QString id) {
    return makeError(Kind::notFound, std::move(id));
}
LichessPuzzleError LichessPuzzleError::serverError(qint64 statusCode) {
    return makeError(Kind::serverError, {}, statusCode);
}
LichessPuzzleError LichessPuzzleError::emptySolution() { return makeError(Kind::emptySolution); }
LichessPuzzleError LichessPuzzleError::missingFENAndPGN() { return makeError(Kind::missingFENAndPGN); }

QString LichessPuzzleError::errorDescription() const {
    // number is formatted once up front; every case that shows it uses it as its first numeric
    // argument.
    const QString n = QString::number(number);
    switch (kind) {
    case Kind::invalidFEN: return localizedFormat("Ungültige FEN in der Lichess-Aufgabe: %@", {text});
    case Kind::pgnParseFailed:
        return localizedFormat("Fehler beim Lesen der Partie zur Aufgabenstellung: %@", {text});
    case Kind::invalidInitialPly:
        return localizedFormat("Ungültiger Halbzug-Index %lld (Partie enthält nur %lld Züge).",
                               {n, QString::number(available)});
    case Kind::illegalSolutionMove:
        return localizedFormat("Ungültiger Lösungszug '%@' in Schritt %lld.", {text, n});
    case Kind::rateLimited:
        return localizedFormat(
            "Lichess-Anfragelimit erreicht (HTTP 429). Bitte warte noch %lld Sekunden.", {n});
    case Kind::networkError:
        return localizedFormat("Netzwerkfehler beim Abruf der Aufgabe: %@", {text});
    case Kind::notFound:
        return localizedFormat("Aufgabe mit der ID '%@' wurde auf Lichess nicht gefunden.", {text});
    case Kind::serverError:
        return localizedFormat("Lichess-Server antwortete mit Fehlercode %lld.", {n});
    case Kind::emptySolution: return localized("Die Lichess-Aufgabe enthält keine Lösungszüge.");
    case Kind::missingFENAndPGN:
        return localized("Weder FEN noch Partie-PGN zur Stellungsrekonstruktion vorhanden.");
    }
    // Reached only for a kind value outside the enumerators, giving an empty text.
    return {};
}

std::variant<OnlinePuzzle, LichessPuzzleError>
LichessPuzzleValidator::validate(const LichessPuzzleResponse& response) const {
    const LichessGame& game = response.game;
    const LichessPuzzleRaw& raw = response.puzzle;
    if (raw.solution.empty()) return LichessPuzzleError::emptySolution();

    Position start;
    std::optional<QString> lastMove;
    // A non-blank FEN takes precedence over the game; its lastMove is taken as given and not
    // checked against the position.
    if (raw.fen && !trimBlanks(*raw.fen).isEmpty()) {
        auto validated = FENValidator::validate(utf8(*raw.fen));
        if (!validated)
            return LichessPuzzleError::invalidFEN(localized(validated.error().userText()));
        start = std::move(validated.value());
        lastMove = raw.lastMove;
    } else {
        // Without a FEN, initialPly is required to know where the puzzle starts in the game.
        if (!raw.initialPly) return LichessPuzzleError::missingFENAndPGN();
        auto parsed = PGN::parseResult(utf8(game.pgn));
        if (!parsed)
            return LichessPuzzleError::pgnParseFailed(localized(parsed.error().userText()));
        const qint64 ply = *raw.initialPly;
        const auto available = static_cast<qint64>(parsed->moves.size());
        // With 40 moves, initialPly must lie in 0...39; a negative value or 40 fails.
        if (ply < 0 || ply >= available) return LichessPuzzleError::invalidInitialPly(ply, available);
        start = parsed->initialPosition;
        // The loop plays moves 0 through ply, ply + 1 moves in all: initialPly 2 plays the first
        // three moves and records the third as the last move.
        for (qint64 i = 0; i <= ply; ++i) start.makeMove(parsed->moves[static_cast<std::size_t>(i)]);
        lastMove = fromUtf8(parsed->moves[static_cast<std::size_t>(ply)].uci());
    }

    OnlinePuzzle puzzle;
    Position working = start;
    // step counts solution moves from 1, so an illegal second move is reported as step 2 with the
    // FEN of the position before it.
    qint64 step = 1;
    for (const QString& text : raw.solution) {
        const auto move = Move::fromUCI(utf8(text), working);
        if (!move) return LichessPuzzleError::illegalSolutionMove(text, step, fromUtf8(working.fen()));
        puzzle.solutionMoves.push_back(*move);
        working.makeMove(*move);
        ++step;
    }

    // The id becomes one path segment of the puzzle's page, percent-encoded where needed.
    QUrl page = siteURL;
    page.setPath(siteURL.path() + QStringLiteral("/training/") + raw.id);
    puzzle.id = raw.id;
    puzzle.provider = QStringLiteral("Lichess");
    puzzle.initialFEN = fromUtf8(start.fen());
    puzzle.solutionUCI = raw.solution;
    puzzle.rating = raw.rating;
    puzzle.themes = raw.themes;
    puzzle.sourceURL = page;
    // The injected clock makes fetchedAt reproducible when the validator is given a fixed now.
    puzzle.fetchedAt = now();
    // The solver plays the side to move in the starting position, which after a replay is the side
    // that did not make the last game move.
    puzzle.playerSide = start.sideToMove;
    puzzle.gamePGN = game.pgn;
    puzzle.lastMoveUCI = lastMove;
    puzzle.clock = game.clock;
    puzzle.gameId = game.id;
    return puzzle;
}

} // namespace sendrovi::app
