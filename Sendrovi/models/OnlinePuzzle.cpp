/*
 * Gives OnlinePuzzle derived views of its theme ids and a JSON round trip. The mate checks and the
 * display names read only the themes list. themeDisplayNames feeds themeSummary through
 * LichessTheme::localizedName. toJson writes every field, and each optional text only when
 * present. fromJson accepts only a record whose FEN loads, whose moves replay legally in order,
 * and whose move count equals its UCI count.
 */
#include "models/OnlinePuzzle.h"

#include "models/AppLanguage.h"
#include "models/JsonCoding.h"
#include "models/LichessTheme.h"
#include "rules/Position.h"

#include <algorithm>

namespace sendrovi::app {

// This is a case-insensitive substring test. "backRankMate" and "smotheredMate" count, as does
// "mateIn2", and so does any theme that merely contains "mate".
bool OnlinePuzzle::isMatePuzzle() const {
    return std::any_of(themes.begin(), themes.end(), [](const QString& theme) {
        return theme.toLower().contains(QStringLiteral("mate"));
    });
}

// Returns the number from the first theme whose text after the case-sensitive "mateIn" prefix is
// an optionally signed run of digits. ["fork", "mateIn3"] gives 3, "mateIn-2" gives -2, and
// "mateIn" or "mateInX" are skipped.
std::optional<qint64> OnlinePuzzle::targetMateMoves() const {
    static const QString prefix = QStringLiteral("mateIn");
    for (const QString& theme : themes) {
        if (!theme.startsWith(prefix)) continue;
        const QString rest = theme.mid(prefix.size());
        if (rest.isEmpty()) continue;
        // toLongLong() forgives blanks around the number; a theme id never holds one.
        const qsizetype signs =
            rest.startsWith(QLatin1Char('-')) || rest.startsWith(QLatin1Char('+'));
        // signs is 0 or 1 from the bool. Comparing the size with it rejects a lone "+" or "-".
        if (rest.size() == signs || !std::all_of(rest.begin() + signs, rest.end(), [](QChar c) {
                return c >= QLatin1Char('0') && c <= QLatin1Char('9');
            }))
            continue;
        bool ok = false;
        const qint64 number = rest.toLongLong(&ok);
        // Digits beyond the qint64 range leave ok false, so that theme is skipped instead of read
        // as 0.
        if (ok) return number;
    }
    return std::nullopt;
}

std::vector<QString> OnlinePuzzle::themeDisplayNames() const {
    std::vector<QString> names;
    names.reserve(themes.size());
    for (const QString& theme : themes) names.push_back(LichessTheme::localizedName(theme));
    return names;
}

QString OnlinePuzzle::themeSummary() const {
    const auto names = themeDisplayNames();
    if (names.empty()) return localized("Taktikaufgabe");
    QStringList firstThree;
    // Only the first three names, in the order of the themes list, make up the summary.
    for (std::size_t i = 0; i < names.size() && i < 3; ++i) firstThree << names[i];
    return firstThree.join(QStringLiteral(" • "));
}

Json OnlinePuzzle::toJson(DateCoding coding) const {
    Json moves = Json::array();
    // Moves are stored both as UCI strings and as encoded moves. fromJson requires the two lists
    // to have the same length.
    for (const Move& move : solutionMoves) moves.push_back(Json(move));
    Json object{{"id", utf8(id)},
                {"provider", utf8(provider)},
                {"initialFEN", utf8(initialFEN)},
                {"solutionUCI", stringList(solutionUCI)},
                {"solutionMoves", std::move(moves)},
                {"rating", rating},
                {"themes", stringList(themes)},
                {"sourceURL", utf8(sourceURL.toString(QUrl::FullyEncoded))},
                {"fetchedAt", encodeDate(fetchedAt, coding)},
                {"playerSide", static_cast<int>(playerSide)}};
    // An absent optional is left out of the object. fromJson reads a missing key and a null value
    // alike as absent.
    if (gamePGN) object["gamePGN"] = utf8(*gamePGN);
    if (lastMoveUCI) object["lastMoveUCI"] = utf8(*lastMoveUCI);
    if (clock) object["clock"] = utf8(*clock);
    if (gameId) object["gameId"] = utf8(*gameId);
    return object;
}

std::optional<OnlinePuzzle> OnlinePuzzle::fromJson(const Json& value, DateCoding coding) {
    // Checking for the key first means value["fetchedAt"] below is read only when it exists.
    if (!value.is_object() || !value.contains("fetchedAt")) return std::nullopt;
    OnlinePuzzle puzzle;
    const auto id = readString(value, "id");
    const auto provider = readString(value, "provider");
    const auto fen = readString(value, "initialFEN");
    const auto uci = readStringList(value, "solutionUCI");
    const auto rating = readInteger(value, "rating");
    const auto themes = readStringList(value, "themes");
    const auto url = readString(value, "sourceURL");
    const auto fetchedAt = decodeDate(value["fetchedAt"], coding);
    const auto side = readInteger(value, "playerSide");
    const auto movesIt = value.find("solutionMoves");
    // A missing or wrongly typed required field rejects the whole record. No partial puzzle is
    // returned.
    if (!id || !provider || !fen || !uci || !rating || !themes || !url || !fetchedAt || !side ||
        movesIt == value.end() || !movesIt->is_array())
        return std::nullopt;
    for (const Json& element : *movesIt) {
        // The move reader rejects squares off the board and unknown piece types.
        try {
            // One element that cannot be read as a move rejects the whole puzzle.
            puzzle.solutionMoves.push_back(element.get<Move>());
        } catch (const Json::exception&) {
            return std::nullopt;
        }
    }
    // The source URL must parse in strict mode and be absolute. The side must be 0 or 1, the
    // integers toJson writes, with 0 read as white below.
    const QUrl sourceURL(*url, QUrl::StrictMode);
    if (!sourceURL.isValid() || sourceURL.isRelative() || (*side != 0 && *side != 1))
        return std::nullopt;
    // The lambda returns false only for a value that is neither null nor a string. For an absent
    // key it leaves the field empty.
    auto optionalText = [&](const char* key, std::optional<QString>& field) {
        const auto it = value.find(key);
        if (it == value.end() || it->is_null()) return true;
        if (!it->is_string()) return false;
        field = fromUtf8(it->get<std::string>());
        return true;
    };
    if (!optionalText("gamePGN", puzzle.gamePGN) || !optionalText("lastMoveUCI", puzzle.lastMoveUCI) ||
        !optionalText("clock", puzzle.clock) || !optionalText("gameId", puzzle.gameId))
        return std::nullopt;
    // What comes from disk reaches the trainer only as a playable puzzle: the position
    // loads and every solution move is legal in turn.
    auto position = Position::fromFEN(utf8(*fen));
    if (!position || puzzle.solutionMoves.size() != uci->size()) return std::nullopt;
    for (const Move& move : puzzle.solutionMoves) {
        // Each move must equal what Move::fromUCI derives from its own UCI text in the current
        // position. The move is then played, so the next one is checked from the resulting
        // position.
        if (Move::fromUCI(move.uci(), *position) != move) return std::nullopt;
        position->makeMove(move);
    }
    // Fields are filled only after every check has passed.
    puzzle.id = *id;
    puzzle.provider = *provider;
    puzzle.initialFEN = *fen;
    puzzle.solutionUCI = *uci;
    puzzle.rating = *rating;
    puzzle.themes = *themes;
    puzzle.sourceURL = sourceURL;
    puzzle.fetchedAt = *fetchedAt;
    puzzle.playerSide = *side == 0 ? Color::white : Color::black;
    return puzzle;
}

} // namespace sendrovi::app
