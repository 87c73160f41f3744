/*
 * Converts squares to and from names and JSON, with raw value = rank * 8 + file throughout.
 */
#include "rules/Square.h"

#include "rules/TextTrim.h"

#include <ostream>

#include <nlohmann/json.hpp>

namespace sendrovi {

std::optional<Square> Square::fromName(std::string_view name) {
    std::string_view t = trimWhitespace(name);
    if (t.size() != 2) return std::nullopt;
    char f = t[0];
    if (f >= 'A' && f <= 'H') f = static_cast<char>(f - 'A' + 'a');
    char r = t[1];
    if (f < 'a' || f > 'h' || r < '1' || r > '8') return std::nullopt;
    // Example: "E4" folds to 'e' and gives 3 * 8 + 4 = 28.
    return Square((r - '1') * 8 + (f - 'a'));
}

std::string Square::name() const {
    // Off-board values have no name of their own; write them as their raw number.
    if (!isValid()) {
        std::string text = "#";
        // Raw value 64, for instance, is written "#64".
        text += std::to_string(rawValue);
        return text;
    }
    return {static_cast<char>('a' + file()), static_cast<char>('1' + rank())};
}

std::ostream& operator<<(std::ostream& out, Square square) {
    return out << square.name();
}

void to_json(nlohmann::json& j, const Square& square) {
    j = static_cast<int>(square.rawValue);
}

void from_json(const nlohmann::json& j, Square& square) {
    // Booleans and floating-point numbers are rejected here as well as strings.
    if (!j.is_number_integer())
        throw nlohmann::json::type_error::create(302, "square must be an integer", &j);
    auto raw = j.get<std::int64_t>();
    // Only 0..63 is accepted, so an off-board square written by to_json does not read back.
    if (raw < 0 || raw > 63)
        throw nlohmann::json::out_of_range::create(406, "square outside 0..63", &j);
    square = Square(static_cast<int>(raw));
}

} // namespace sendrovi
