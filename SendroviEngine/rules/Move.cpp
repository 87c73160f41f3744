/*
 * Formats a Move as UCI text for output streams, and converts a Move to and from the JSON object
 * with its squares, optional promotion and two flags.
 */
#include "rules/Move.h"

#include <ostream>

#include <nlohmann/json.hpp>

namespace sendrovi {

// Joins the two square names and adds the promotion piece's FEN character, so e7 to e8 with a
// queen becomes "e7e8q".
std::string Move::uci() const {
    std::string s = from.name() + to.name();
    if (promotion) s += fenChar(*promotion);
    return s;
}

std::ostream& operator<<(std::ostream& out, const Move& move) {
    return out << move.uci();
}

void to_json(nlohmann::json& j, const Move& move) {
    j = nlohmann::json::object();
    j["from"] = move.from;
    j["to"] = move.to;
    if (move.promotion) j["promotion"] = *move.promotion;
    j["isEnPassant"] = move.isEnPassant;
    j["isCastling"] = move.isCastling;
}

// Decodes into a local Move and assigns it at the end, so a throw leaves the target unchanged. An
// absent or null "promotion" both mean no promotion, and the flags must be real JSON Booleans, so
// 0 or 1 is refused.
void from_json(const nlohmann::json& j, Move& move) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "move must be an object", &j);
    Move m;
    m.from = j.at("from").get<Square>();
    m.to = j.at("to").get<Square>();
    if (auto it = j.find("promotion"); it != j.end() && !it->is_null())
        m.promotion = it->get<PieceType>();
    const auto& ep = j.at("isEnPassant");
    const auto& castling = j.at("isCastling");
    if (!ep.is_boolean() || !castling.is_boolean())
        throw nlohmann::json::type_error::create(302, "move flags must be Booleans", &j);
    m.isEnPassant = ep.get<bool>();
    m.isCastling = castling.get<bool>();
    move = m;
}

} // namespace sendrovi
