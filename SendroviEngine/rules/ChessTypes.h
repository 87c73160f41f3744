/*
 * Declares the value types the rule code passes around. Two one-byte enums have raw values that
 * double as table indices; Piece pairs them in two bytes; CastlingRights is a four-bit flag set
 * with set algebra. Constexpr helpers give each colour's pawn step and key ranks, centipawn values
 * and FEN letters, while text names and JSON converters are defined out of line. The std::hash for
 * Piece reuses its 0..11 index.
 */
#pragma once

// The small value types of the rules: Color, PieceType, Piece and CastlingRights.
// Color and PieceType raw values index the colour-major tables of the library
// (index = colour * 6 + piece type: white pawn 0 ... black king 11).

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace sendrovi {

enum class Color : std::uint8_t { white = 0, black = 1 };

inline constexpr std::array<Color, 2> allColors{Color::white, Color::black};

constexpr int rawValue(Color c) {
    return static_cast<int>(c);
}
constexpr Color opposite(Color c) {
    // XOR with 1 swaps 0 and 1, so this holds only for the two enum values.
    return static_cast<Color>(static_cast<int>(c) ^ 1);
}
constexpr std::optional<Color> colorFromRaw(int raw) {
    // Only 0 and 1 map to a colour; JSON decoding relies on this to reject other numbers.
    if (raw < 0 || raw > 1) return std::nullopt;
    return static_cast<Color>(raw);
}
constexpr int pawnDirection(Color c) {
    // The square-index step for one pawn advance. A rank is 8 squares, so e2 (12) goes to e3 (20)
    // for white.
    return c == Color::white ? 8 : -8;
}
constexpr int promotionRank(Color c) {
    // Ranks here are 0-based: 7 is the eighth rank and 0 the first.
    return c == Color::white ? 7 : 0;
}
constexpr int pawnStartRank(Color c) {
    return c == Color::white ? 1 : 6;
}
std::string_view name(Color c);       // "White", "Black"
std::string_view germanName(Color c); // "Weiß", "Schwarz"

enum class PieceType : std::uint8_t {
    pawn = 0,
    knight = 1,
    bishop = 2,
    rook = 3,
    queen = 4,
    king = 5
};

inline constexpr std::array<PieceType, 6> allPieceTypes{PieceType::pawn,   PieceType::knight,
                                                        PieceType::bishop, PieceType::rook,
                                                        PieceType::queen,  PieceType::king};

constexpr int rawValue(PieceType t) {
    return static_cast<int>(t);
}
constexpr std::optional<PieceType> pieceTypeFromRaw(int raw) {
    if (raw < 0 || raw > 5) return std::nullopt;
    return static_cast<PieceType>(raw);
}
// Centipawns: 100, 320, 330, 500, 900, 20000.
constexpr int baseValue(PieceType t) {
    constexpr std::array<int, 6> values{100, 320, 330, 500, 900, 20000};
    // Indexed by the raw type, so the order must match the enum.
    return values[static_cast<int>(t)];
}
constexpr char fenChar(PieceType t) {
    // The string literal is indexed by the raw type and always yields a lowercase letter.
    // Piece::fenChar uppercases it for white.
    return "pnbrqk"[static_cast<int>(t)];
}
std::string_view sanLetter(PieceType t);  // "" for a pawn, else "N", "B", "R", "Q", "K"
std::string_view name(PieceType t);       // "Pawn" ... "King"
std::string_view germanName(PieceType t); // "Bauer" ... "König"

struct Piece {
    Color color = Color::white;
    PieceType type = PieceType::pawn;

    constexpr Piece() = default;
    constexpr Piece(Color c, PieceType t) : color(c), type(t) {}

    // Colour-major table index: white pawn 0 ... black king 11.
    constexpr int index() const { return rawValue(color) * 6 + rawValue(type); }
    // Upper case for white: "K", "p".
    constexpr char fenChar() const {
        char c = sendrovi::fenChar(type);
        // This relies on the free fenChar always returning a lowercase ASCII letter; adding 'A' -
        // 'a' uppercases it.
        return color == Color::white ? static_cast<char>(c - 'a' + 'A') : c;
    }
    // The chess glyph U+2654..U+265F as UTF-8.
    std::string symbol() const;

    friend constexpr bool operator==(Piece, Piece) = default;
};

// Both enums have a uint8_t base, so Piece has no padding and stays a two-byte value.
static_assert(sizeof(Piece) == 2);

// A set of castling flags; the raw value 0..15 indexes the castling Zobrist keys.
struct CastlingRights {
    // Bit 1 is white kingside, 2 white queenside, 4 black kingside and 8 black queenside, per the
    // constants defined after the struct.
    std::uint8_t rawValue = 0;

    static const CastlingRights none;
    static const CastlingRights whiteKingside;
    static const CastlingRights whiteQueenside;
    static const CastlingRights blackKingside;
    static const CastlingRights blackQueenside;
    static const CastlingRights whiteBoth;
    static const CastlingRights blackBoth;
    static const CastlingRights all;

    constexpr CastlingRights() = default;
    constexpr explicit CastlingRights(std::uint8_t raw) : rawValue(raw) {}
    // Lets {whiteKingside, blackQueenside} build a combined set (raw 1 | 8 = 9).
    constexpr CastlingRights(std::initializer_list<CastlingRights> flags) {
        for (CastlingRights f : flags)
            rawValue |= f.rawValue;
    }

    constexpr bool isEmpty() const { return rawValue == 0; }
    constexpr bool contains(CastlingRights other) const {
        // True only when every bit of other is present. contains(none) is always true, and
        // contains(whiteBoth) needs both white bits.
        return (rawValue & other.rawValue) == other.rawValue;
    }
    // True when no bit lies outside of. whiteKingside (1) is a subset of whiteBoth (3) but not of
    // blackBoth (12).
    constexpr bool isSubset(CastlingRights of) const { return (rawValue & ~of.rawValue) == 0; }
    constexpr bool isSuperset(CastlingRights of) const { return of.isSubset(*this); }
    constexpr void insert(CastlingRights other) { rawValue |= other.rawValue; }
    constexpr void remove(CastlingRights other) {
        // The cast back to uint8_t is needed because ~ promotes to int.
        rawValue = static_cast<std::uint8_t>(rawValue & ~other.rawValue);
    }
    constexpr CastlingRights unionWith(CastlingRights o) const {
        return CastlingRights(static_cast<std::uint8_t>(rawValue | o.rawValue));
    }
    constexpr CastlingRights intersection(CastlingRights o) const {
        return CastlingRights(static_cast<std::uint8_t>(rawValue & o.rawValue));
    }
    constexpr CastlingRights subtracting(CastlingRights o) const {
        return CastlingRights(static_cast<std::uint8_t>(rawValue & ~o.rawValue));
    }
    friend constexpr CastlingRights operator|(CastlingRights a, CastlingRights b) {
        return a.unionWith(b);
    }
    friend constexpr CastlingRights operator&(CastlingRights a, CastlingRights b) {
        return a.intersection(b);
    }
    friend constexpr CastlingRights operator-(CastlingRights a, CastlingRights b) {
        // This is set difference, not arithmetic: all - whiteBoth gives raw 12, which is
        // blackBoth.
        return a.subtracting(b);
    }

    // "KQkq" order, "-" for the empty set: the castling field of a FEN.
    std::string fenString() const;

    friend constexpr bool operator==(CastlingRights, CastlingRights) = default;
};

// The constants are defined outside the struct because a static member of the struct's own type
// cannot be initialised while that type is still incomplete.
inline constexpr CastlingRights CastlingRights::none(std::uint8_t{0});
inline constexpr CastlingRights CastlingRights::whiteKingside(std::uint8_t{1});
inline constexpr CastlingRights CastlingRights::whiteQueenside(std::uint8_t{2});
inline constexpr CastlingRights CastlingRights::blackKingside(std::uint8_t{4});
inline constexpr CastlingRights CastlingRights::blackQueenside(std::uint8_t{8});
inline constexpr CastlingRights CastlingRights::whiteBoth(std::uint8_t{3});
inline constexpr CastlingRights CastlingRights::blackBoth(std::uint8_t{12});
inline constexpr CastlingRights CastlingRights::all(std::uint8_t{15});

// JSON: Color and PieceType as bare integers; decoding rejects unknown numbers.
void to_json(nlohmann::json& j, const Color& c);
void from_json(const nlohmann::json& j, Color& c);
void to_json(nlohmann::json& j, const PieceType& t);
void from_json(const nlohmann::json& j, PieceType& t);

} // namespace sendrovi

template <> struct std::hash<sendrovi::Piece> {
    // Equal pieces have equal indices, so they hash alike.
    std::size_t operator()(sendrovi::Piece p) const noexcept { return std::hash<int>{}(p.index()); }
};
