/*
 * Turns the saved game into compact JSON and reads it back with strict checks. toJson always
 * writes the five required members and adds the optional ones only when present; fromJson rejects
 * any record where one is missing or of the wrong kind. The byte forms wrap these: a dump that
 * replaces invalid UTF-8, and a parse whose failure yields none.
 */
#include "viewmodel/SavedGameSession.h"

#include "models/JsonCoding.h"

#include <nlohmann/json.hpp>

namespace sendrovi::app {

Json SavedGameSession::toJson() const {
    Json object{{"initialFEN", utf8(initialFEN)},
                {"playedMovesUCI", stringList(playedMovesUCI)},
                {"playerSideRaw", playerSideRaw},
                {"engineThinkingSeconds", engineThinkingSeconds},
                {"gameResult", gameResult}};
    if (strengthRaw) object["strengthRaw"] = utf8(*strengthRaw);
    // Dates are written as seconds since 2001; fromJson decodes with the same DateCoding, or the
    // clock's times would shift.
    if (clock) object["clock"] = clock->toJson(DateCoding::secondsSince2001);
    if (opponentRaw) object["opponentRaw"] = utf8(*opponentRaw);
    return object;
}

QByteArray SavedGameSession::toBytes() const {
    // Invalid UTF-8 in a FEN must not throw out of a save; it is replaced instead.
    const std::string text = toJson().dump(-1, ' ', false, Json::error_handler_t::replace);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

namespace {

// Absent or null: an empty inner optional; a member of another kind: an empty outer one.
std::optional<std::optional<QString>> readOptionalString(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return std::optional<QString>{};
    if (!it->is_string()) return std::nullopt;
    return std::optional<QString>{fromUtf8(it->get<std::string>())};
}

} // namespace

std::optional<SavedGameSession> SavedGameSession::fromJson(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    SavedGameSession session;
    const auto fen = readString(value, "initialFEN");
    const auto moves = readStringList(value, "playedMovesUCI");
    const auto side = readInteger(value, "playerSideRaw");
    const auto seconds = readNumber(value, "engineThinkingSeconds");
    // gameResult is only checked for presence here; its content is decoded below, where a decoding
    // exception also turns the whole record into none.
    if (!fen || !moves || !side || !seconds || !value.contains("gameResult")) return std::nullopt;
    session.initialFEN = *fen;
    session.playedMovesUCI = *moves;
    session.playerSideRaw = *side;
    session.engineThinkingSeconds = *seconds;
    try {
        session.gameResult = value.at("gameResult").get<GameResult>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }

    const auto strength = readOptionalString(value, "strengthRaw");
    const auto opponent = readOptionalString(value, "opponentRaw");
    // Only a member of the wrong kind fails here; an absent or null one leaves the field empty.
    if (!strength || !opponent) return std::nullopt;
    session.strengthRaw = *strength;
    session.opponentRaw = *opponent;

    // A clock that is present but does not decode rejects the whole session instead of being
    // dropped.
    if (const auto it = value.find("clock"); it != value.end() && !it->is_null()) {
        session.clock = GameClock::fromJson(*it, DateCoding::secondsSince2001);
        if (!session.clock) return std::nullopt;
    }
    return session;
}

std::optional<SavedGameSession> SavedGameSession::fromBytes(const QByteArray& bytes) {
    const auto json = parseJson(bytes);
    if (!json) return std::nullopt;
    return fromJson(*json);
}

} // namespace sendrovi::app
