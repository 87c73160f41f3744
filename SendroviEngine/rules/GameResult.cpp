/*
 * Converts a game result into text and JSON and back: a fixed case name per Kind, a PGN result
 * string, a German title and sentence, a JSON object keyed by case name, and a test printer.
 * Encoding writes the case name as the object's only member, with a payload object that holds
 * "winner" only for the cases with a winner. Decoding scans allKinds for members named after
 * cases, needs exactly one, and rebuilds the result through the factory functions. caseName links
 * JSON keys, decoding lookups and PrintTo, so changing one of its strings stops earlier JSON from
 * decoding.
 */
#include "rules/GameResult.h"

#include <array>
#include <ostream>
#include <string_view>

#include <nlohmann/json.hpp>

namespace sendrovi {

namespace {

// Lists every Kind so from_json can test each case name as a member; a Kind left out here can
// never be decoded.
constexpr std::array<GameResult::Kind, 9> allKinds{
    GameResult::Kind::inProgress,
    GameResult::Kind::checkmate,
    GameResult::Kind::stalemate,
    GameResult::Kind::fiftyMoveRule,
    GameResult::Kind::threefoldRepetition,
    GameResult::Kind::insufficientMaterial,
    GameResult::Kind::resigned,
    GameResult::Kind::timeForfeit,
    GameResult::Kind::drawAgreed,
};

} // namespace

// The switch covers every enumerator. The trailing return is reached only by a value outside them,
// such as one cast from an out-of-range integer, and it maps that value to "inProgress".
const char* GameResult::caseName(Kind kind) {
    switch (kind) {
    case Kind::inProgress:
        return "inProgress";
    case Kind::checkmate:
        return "checkmate";
    case Kind::stalemate:
        return "stalemate";
    case Kind::fiftyMoveRule:
        return "fiftyMoveRule";
    case Kind::threefoldRepetition:
        return "threefoldRepetition";
    case Kind::insufficientMaterial:
        return "insufficientMaterial";
    case Kind::resigned:
        return "resigned";
    case Kind::timeForfeit:
        return "timeForfeit";
    case Kind::drawAgreed:
        return "drawAgreed";
    }
    return "inProgress";
}

// Only checkmate, resigned and timeForfeit have a winner, and inProgress is the one case that is
// neither won nor drawn, so only it yields "*". For example, resigned(Color::black) gives "0-1".
std::string GameResult::pgnResult() const {
    if (const auto w = winner()) return *w == Color::white ? "1-0" : "0-1";
    return isDraw() ? "1/2-1/2" : "*";
}

// winnerName is built even for cases without a winner, where winner_ holds the default white; only
// the three winner cases put it into the text.
std::string GameResult::shortTitle() const {
    const std::string winnerName(germanName(winner_));
    switch (kind_) {
    case Kind::inProgress:
        return "Partie läuft";
    case Kind::checkmate:
        return "Schachmatt (" + winnerName + " gewinnt)";
    case Kind::stalemate:
        return "Remis durch Patt";
    case Kind::fiftyMoveRule:
        return "Remis (50-Züge-Regel)";
    case Kind::threefoldRepetition:
        return "Remis (Stellungswiederholung)";
    case Kind::insufficientMaterial:
        return "Remis (Unzureichendes Material)";
    case Kind::resigned:
        return "Aufgabe (" + winnerName + " gewinnt)";
    case Kind::timeForfeit:
        return "Zeit abgelaufen (" + winnerName + " gewinnt)";
    case Kind::drawAgreed:
        return "Remis vereinbart";
    }
    return {};
}

// The loser is the opposite of the stored winner, so resigned(Color::white) names black as the
// side that resigned and white as the winner.
std::string GameResult::localizedDescription() const {
    const std::string winnerName(germanName(winner_));
    const std::string loserName(germanName(opposite(winner_)));
    switch (kind_) {
    case Kind::inProgress:
        return "Die Partie ist noch nicht beendet.";
    case Kind::checkmate:
        return "Schachmatt! " + winnerName + " hat die Partie gewonnen.";
    case Kind::stalemate:
        return "Unentschieden durch Patt: Der am Zug befindliche Spieler hat keine legalen Züge "
               "und steht nicht im Schach.";
    case Kind::fiftyMoveRule:
        return "Unentschieden nach der 50-Züge-Regel (100 Halbzüge ohne Bauernzug oder "
               "Schlagfall).";
    case Kind::threefoldRepetition:
        return "Unentschieden: Dieselbe Stellung ist dreimal mit denselben Zug- und "
               "Rochaderechten entstanden.";
    case Kind::insufficientMaterial:
        return "Unentschieden: Es ist kein Matt mehr möglich (unzureichendes Material auf "
               "beiden Seiten).";
    case Kind::resigned:
        return loserName + " hat die Partie aufgegeben. " + winnerName + " gewinnt.";
    case Kind::timeForfeit:
        return loserName + " hat die Zeit überschritten. " + winnerName + " gewinnt.";
    case Kind::drawAgreed:
        return "Die Partie endet remis nach angenommenem Remisangebot.";
    }
    return {};
}

// Cases without a winner keep an empty payload, giving {"stalemate":{}}. The winner is written as
// the colour's raw number.
void to_json(nlohmann::json& j, const GameResult& result) {
    nlohmann::json payload = nlohmann::json::object();
    if (const auto w = result.winner()) payload["winner"] = rawValue(*w);
    j = nlohmann::json::object();
    j[GameResult::caseName(result.kind())] = std::move(payload);
}

void from_json(const nlohmann::json& j, GameResult& result) {
    if (!j.is_object())
        throw nlohmann::json::type_error::create(
            302, "type must be object, but is " + std::string(j.type_name()), &j);
    // found points into allKinds, and count is how many case names appear as members; other
    // members are ignored. {"stalemate":{},"note":1} gives count 1, while a checkmate and a
    // resigned member together give count 2 and throw.
    const GameResult::Kind* found = nullptr;
    int count = 0;
    for (const auto& kind : allKinds) {
        if (j.contains(GameResult::caseName(kind))) {
            found = &kind;
            ++count;
        }
    }
    if (count != 1)
        throw nlohmann::json::type_error::create(302, "Invalid number of keys found, expected one.",
                                                 &j);
    // The payload must be an object even for cases without a winner, so {"stalemate":null} is
    // refused.
    const nlohmann::json& payload = j.at(GameResult::caseName(*found));
    if (!payload.is_object())
        throw nlohmann::json::type_error::create(
            302, "type must be object, but is " + std::string(payload.type_name()), &payload);
    // Only the three winner cases read "winner", and at() throws out_of_range when it is missing;
    // the other cases ignore any members of the payload.
    switch (*found) {
    case GameResult::Kind::checkmate:
        result = GameResult::checkmate(payload.at("winner").get<Color>());
        return;
    case GameResult::Kind::resigned:
        result = GameResult::resigned(payload.at("winner").get<Color>());
        return;
    case GameResult::Kind::timeForfeit:
        result = GameResult::timeForfeit(payload.at("winner").get<Color>());
        return;
    case GameResult::Kind::inProgress:
        result = GameResult::inProgress();
        return;
    case GameResult::Kind::stalemate:
        result = GameResult::stalemate();
        return;
    case GameResult::Kind::fiftyMoveRule:
        result = GameResult::fiftyMoveRule();
        return;
    case GameResult::Kind::threefoldRepetition:
        result = GameResult::threefoldRepetition();
        return;
    case GameResult::Kind::insufficientMaterial:
        result = GameResult::insufficientMaterial();
        return;
    case GameResult::Kind::drawAgreed:
        result = GameResult::drawAgreed();
        return;
    }
}

// Prints the case name, followed by "(white)" or "(black)" only for cases with a winner, e.g.
// "checkmate(white)".
void PrintTo(const GameResult& result, std::ostream* out) {
    *out << GameResult::caseName(result.kind());
    if (const auto winner = result.winner())
        *out << (*winner == Color::white ? "(white)" : "(black)");
}

} // namespace sendrovi
