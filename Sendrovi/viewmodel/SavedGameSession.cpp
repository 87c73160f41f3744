#include "viewmodel/SavedGameSession.h"

namespace sendrovi::app {

Json SavedGameSession::toJson() const {
    Json object = Json::object();
    object["initialFEN"] = utf8(initialFEN);
    object["playedMovesUCI"] = stringList(playedMovesUCI);
    object["playerSideRaw"] = playerSideRaw;
    object["engineThinkingSeconds"] = engineThinkingSeconds;
    object["gameResult"] = gameResult;
    if (strengthRaw) object["strengthRaw"] = utf8(*strengthRaw);
    if (clock) object["clock"] = clock->toJson();
    if (opponentRaw) object["opponentRaw"] = utf8(*opponentRaw);
    return object;
}

std::optional<SavedGameSession> SavedGameSession::fromJson(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    auto fen = readString(value, "initialFEN");
    auto moves = readStringList(value, "playedMovesUCI");
    auto side = readInteger(value, "playerSideRaw");
    auto seconds = readNumber(value, "engineThinkingSeconds");
    const auto result = value.find("gameResult");
    if (!fen || !moves || !side || !seconds || result == value.end()) return std::nullopt;
    SavedGameSession session;
    try {
        session.gameResult = result->get<GameResult>();
    } catch (const Json::exception&) {
        return std::nullopt;
    }
    session.initialFEN = std::move(*fen);
    session.playedMovesUCI = std::move(*moves);
    session.playerSideRaw = *side;
    session.engineThinkingSeconds = *seconds;
    if (value.contains("strengthRaw")) {
        auto text = readString(value, "strengthRaw");
        if (!text) return std::nullopt;
        session.strengthRaw = std::move(*text);
    }
    if (value.contains("clock")) {
        auto clock = GameClock::fromJson(value["clock"]);
        if (!clock) return std::nullopt;
        session.clock = std::move(*clock);
    }
    if (value.contains("opponentRaw")) {
        auto text = readString(value, "opponentRaw");
        if (!text) return std::nullopt;
        session.opponentRaw = std::move(*text);
    }
    return session;
}

} // namespace sendrovi::app
