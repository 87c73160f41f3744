#pragma once

// The state of a played game: still running, or how it ended. Stored as JSON in the saved play
// session, so the JSON form must stay readable by every later version.

#include "rules/ChessTypes.h"

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace sendrovi {

class GameResult {
public:
    // Declaration order numbers the cases for hashing.
    enum class Kind : std::uint8_t {
        inProgress,
        checkmate,
        stalemate,
        fiftyMoveRule,
        threefoldRepetition,
        insufficientMaterial,
        resigned,
        timeForfeit,
        drawAgreed,
    };

    constexpr GameResult() = default;

    static constexpr GameResult inProgress() { return GameResult(Kind::inProgress); }
    static constexpr GameResult checkmate(Color winner) {
        return GameResult(Kind::checkmate, winner);
    }
    static constexpr GameResult stalemate() { return GameResult(Kind::stalemate); }
    static constexpr GameResult fiftyMoveRule() { return GameResult(Kind::fiftyMoveRule); }
    static constexpr GameResult threefoldRepetition() {
        return GameResult(Kind::threefoldRepetition);
    }
    static constexpr GameResult insufficientMaterial() {
        return GameResult(Kind::insufficientMaterial);
    }
    // The payload is the side that wins, not the one that resigned or lost on time.
    static constexpr GameResult resigned(Color winner) {
        return GameResult(Kind::resigned, winner);
    }
    static constexpr GameResult timeForfeit(Color winner) {
        return GameResult(Kind::timeForfeit, winner);
    }
    static constexpr GameResult drawAgreed() { return GameResult(Kind::drawAgreed); }

    constexpr Kind kind() const { return kind_; }
    constexpr bool isGameOver() const { return kind_ != Kind::inProgress; }
    constexpr std::optional<Color> winner() const {
        if (hasWinner(kind_)) return winner_;
        return std::nullopt;
    }
    constexpr bool isDraw() const {
        return kind_ == Kind::stalemate || kind_ == Kind::fiftyMoveRule ||
               kind_ == Kind::threefoldRepetition || kind_ == Kind::insufficientMaterial ||
               kind_ == Kind::drawAgreed;
    }

    // "1-0", "0-1", "1/2-1/2" or "*".
    std::string pgnResult() const;
    // German title for the play panel, e.g. "Schachmatt (Weiß gewinnt)".
    std::string shortTitle() const;
    // German sentence, e.g. "Schwarz hat die Partie aufgegeben. Weiß gewinnt."
    std::string localizedDescription() const;

    // The JSON member name of the case ("inProgress", "checkmate", ...).
    static const char* caseName(Kind kind);

    std::size_t hashValue() const {
        const std::size_t base = static_cast<std::size_t>(kind_) * 2;
        return hasWinner(kind_) ? base + static_cast<std::size_t>(rawValue(winner_)) : base;
    }

    friend constexpr bool operator==(const GameResult& a, const GameResult& b) {
        return a.kind_ == b.kind_ && (!hasWinner(a.kind_) || a.winner_ == b.winner_);
    }

private:
    constexpr explicit GameResult(Kind kind, Color winner = Color::white)
        : kind_(kind), winner_(winner) {}
    static constexpr bool hasWinner(Kind kind) {
        return kind == Kind::checkmate || kind == Kind::resigned || kind == Kind::timeForfeit;
    }

    Kind kind_ = Kind::inProgress;
    Color winner_ = Color::white; // meaningful only for the three cases with a winner
};

// {"checkmate":{"winner":0}}, {"stalemate":{}}. Decoding takes the one member named after a
// case (other members are ignored) and throws nlohmann::json exceptions otherwise: a type error
// "Invalid number of keys found, expected one." when there is not exactly one, an
// out-of-range error for a missing winner, and an error for a winner other than 0 or 1.
void to_json(nlohmann::json& j, const GameResult& result);
void from_json(const nlohmann::json& j, GameResult& result);

// How test failure messages show a result (GoogleTest finds it by name): "checkmate(white)",
// "stalemate".
void PrintTo(const GameResult& result, std::ostream* out);

} // namespace sendrovi

template <> struct std::hash<sendrovi::GameResult> {
    std::size_t operator()(const sendrovi::GameResult& r) const noexcept {
        return std::hash<std::size_t>{}(r.hashValue());
    }
};
