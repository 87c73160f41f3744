/*
 * Supplies the text forms of colours, piece types, pieces and castling rights. It also gives the
 * JSON encoding of Color and PieceType as bare integers, whose decoding rejects non-integers and
 * unknown values by throwing nlohmann exceptions.
 */
#include "rules/ChessTypes.h"

#include "rules/UserText.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace sendrovi {

std::string_view name(Color c) {
    return c == Color::white ? "White" : "Black";
}
std::string_view germanName(Color c) {
    return c == Color::white ? USER_TEXT("Weiß") : USER_TEXT("Schwarz");
}

std::string_view sanLetter(PieceType t) {
    constexpr std::array<std::string_view, 6> letters{"", "N", "B", "R", "Q", "K"};
    // The raw piece type is the index, so the array order must follow the enum order pawn to king,
    // and the argument must be one of the six enum values.
    return letters[static_cast<std::size_t>(t)];
}

std::string_view name(PieceType t) {
    constexpr std::array<std::string_view, 6> names{"Pawn", "Knight", "Bishop",
                                                    "Rook", "Queen",  "King"};
    return names[static_cast<std::size_t>(t)];
}

std::string_view germanName(PieceType t) {
    constexpr std::array<std::string_view, 6> names{USER_TEXT("Bauer"),  USER_TEXT("Springer"),
                                                    USER_TEXT("Läufer"), USER_TEXT("Turm"),
                                                    USER_TEXT("Dame"),   USER_TEXT("König")};
    return names[static_cast<std::size_t>(t)];
}

std::string Piece::symbol() const {
    // White king U+2654 ... white pawn U+2659, black king U+265A ... black pawn U+265F.
    unsigned codePoint = (color == Color::white ? 0x2659u : 0x265Fu) - static_cast<unsigned>(type);
    std::string s(3, '\0');
    // Every glyph lies in U+0800..U+FFFF, so the three-byte UTF-8 form fits: a 1110xxxx lead byte,
    // then two 10xxxxxx bytes carrying 4, 6 and 6 bits.
    s[0] = static_cast<char>(0xE0 | (codePoint >> 12));
    s[1] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    s[2] = static_cast<char>(0x80 | (codePoint & 0x3F));
    return s;
}

std::string CastlingRights::fenString() const {
    std::string s;
    if (contains(whiteKingside)) s += 'K';
    if (contains(whiteQueenside)) s += 'Q';
    if (contains(blackKingside)) s += 'k';
    if (contains(blackQueenside)) s += 'q';
    // The letter order is always K, Q, k, q, whatever order the bits were set in.
    return s.empty() ? "-" : s;
}

void to_json(nlohmann::json& j, const Color& c) {
    j = rawValue(c);
}

void from_json(const nlohmann::json& j, Color& c) {
    if (!j.is_number_integer())
        throw nlohmann::json::type_error::create(302, "colour must be an integer", &j);
    auto parsed =
        colorFromRaw(static_cast<int>(std::clamp<std::int64_t>(j.get<std::int64_t>(), -1, 2)));
    if (!parsed) throw nlohmann::json::out_of_range::create(406, "unknown colour", &j);
    c = *parsed;
}

void to_json(nlohmann::json& j, const PieceType& t) {
    j = rawValue(t);
}

void from_json(const nlohmann::json& j, PieceType& t) {
    if (!j.is_number_integer())
        throw nlohmann::json::type_error::create(302, "piece type must be an integer", &j);
    auto parsed =
        pieceTypeFromRaw(static_cast<int>(std::clamp<std::int64_t>(j.get<std::int64_t>(), -1, 6)));
    if (!parsed) throw nlohmann::json::out_of_range::create(406, "unknown piece type", &j);
    t = *parsed;
}

} // namespace sendrovi
