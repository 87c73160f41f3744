#pragma once

// A square of the board: raw value 0..63 with a1 = 0, b1 = 1, ..., h1 = 7, a2 = 8, ..., h8 = 63.
// Raw values outside 0..63 can be represented (they are produced by square arithmetic near the
// edge) but have an empty bitboard and never name a piece.

#include <compare>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace sendrovi {

struct Square {
    // One byte keeps moves and move lists small; any int outside the byte's range is stored as
    // 64 so that it still lies off the board.
    std::int8_t rawValue = 0;

    constexpr Square() = default;
    constexpr explicit Square(int raw)
        : rawValue(raw >= -128 && raw <= 127 ? static_cast<std::int8_t>(raw) : std::int8_t{64}) {}

    static constexpr std::optional<Square> fromFileRank(int file, int rank) {
        if (file < 0 || file > 7 || rank < 0 || rank > 7) return std::nullopt;
        return Square(rank * 8 + file);
    }
    static constexpr std::optional<Square> fromIndex(int index) {
        if (index < 0 || index > 63) return std::nullopt;
        return Square(index);
    }
    // "e4", case-insensitive, surrounding white space ignored; absent for anything else.
    static std::optional<Square> fromName(std::string_view name);

    constexpr int index() const { return rawValue; }
    constexpr int file() const { return rawValue % 8; }
    constexpr int rank() const { return rawValue / 8; }
    constexpr bool isValid() const { return rawValue >= 0 && rawValue <= 63; }
    constexpr std::uint64_t bitboard() const {
        return isValid() ? std::uint64_t{1} << rawValue : std::uint64_t{0};
    }

    std::string name() const;
    std::string description() const { return name(); }

    friend constexpr bool operator==(Square, Square) = default;
    friend constexpr auto operator<=>(Square, Square) = default;
};

static_assert(sizeof(Square) == 1);

std::ostream& operator<<(std::ostream& out, Square square);

// JSON: the bare raw value. Decoding rejects numbers outside 0..63.
void to_json(nlohmann::json& j, const Square& square);
void from_json(const nlohmann::json& j, Square& square);

namespace literals {
// "e4"_sq: a square named at compile time; a bad name does not compile.
consteval Square operator""_sq(const char* text, std::size_t length) {
    if (length != 2 || text[0] < 'a' || text[0] > 'h' || text[1] < '1' || text[1] > '8')
        throw "invalid square name";
    return Square((text[1] - '1') * 8 + (text[0] - 'a'));
}
} // namespace literals

} // namespace sendrovi

template <> struct std::hash<sendrovi::Square> {
    std::size_t operator()(sendrovi::Square s) const noexcept {
        return std::hash<int>{}(s.rawValue);
    }
};
