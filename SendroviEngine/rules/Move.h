#pragma once

// A move: from and to squares, an optional promotion, and the en-passant and castling flags.
// Castling is the king's move (e1g1); en passant moves the pawn onto the empty target square.
// Equality uses all five fields, so a hand-built e1g1 without the castling flag is not the
// generated castling move: match texts against the generator (Move::fromUCI) instead.

#include "rules/ChessTypes.h"
#include "rules/Square.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace sendrovi {

struct Position;

struct Move {
    Square from;
    Square to;
    std::optional<PieceType> promotion;
    bool isEnPassant = false;
    bool isCastling = false;

    constexpr Move() = default;
    constexpr Move(Square f, Square t, std::optional<PieceType> promo = std::nullopt,
                   bool enPassant = false, bool castling = false)
        : from(f), to(t), promotion(promo), isEnPassant(enPassant), isCastling(castling) {}

    // "e2e4", "e7e8q", "e1g1".
    std::string uci() const;
    std::string description() const { return uci(); }

    // The legal move of the position that the UCI text names, with the generator's flags;
    // absent for unreadable text or a move that is not legal there.
    static std::optional<Move> fromUCI(std::string_view text, const Position& position);

    friend constexpr bool operator==(const Move&, const Move&) = default;
};

// Layout: from (1 byte), to (1), promotion (optional of a 1-byte enum: 2), two flags (2).
static_assert(sizeof(Move) == 6);

std::ostream& operator<<(std::ostream& out, const Move& move);

// JSON: {"from":12,"to":28,"promotion":4,"isEnPassant":false,"isCastling":false}; "promotion"
// only when present. Decoding throws nlohmann::json::exception for a missing key, a wrong
// type, a square outside 0..63 or an unknown piece-type number.
void to_json(nlohmann::json& j, const Move& move);
void from_json(const nlohmann::json& j, Move& move);

} // namespace sendrovi

template <> struct std::hash<sendrovi::Move> {
    std::size_t operator()(const sendrovi::Move& m) const noexcept {
        std::size_t v = static_cast<std::size_t>(static_cast<std::uint8_t>(m.from.rawValue));
        v = v << 8 | static_cast<std::uint8_t>(m.to.rawValue);
        v = v << 8 | (m.promotion ? 1 + static_cast<std::size_t>(*m.promotion) : 0);
        v = v << 2 | (m.isEnPassant ? 2 : 0) | (m.isCastling ? 1 : 0);
        return std::hash<std::size_t>{}(v);
    }
};
