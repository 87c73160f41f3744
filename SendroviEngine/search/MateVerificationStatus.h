#pragma once

#include "rules/Move.h"
#include "rules/UserText.h"

#include <string>
#include <variant>
#include <vector>

namespace sendrovi {

// Forced mate proven; keyMove is the first key in move order, duals the other keys of the same
// length in move order.
struct MateProven {
    int mateInMoves = 0;
    Move keyMove;
    bool isUnique = true;
    std::vector<Move> duals;
    friend bool operator==(const MateProven&, const MateProven&) = default;
};

// The proof is complete and negative, or the position allows none (already mate, stalemate).
struct MateRefuted {
    UserText reason;
    friend bool operator==(const MateRefuted&, const MateRefuted&) = default;
};

// Time limit or cancellation ended the proof before it was complete.
struct MateUndecided {
    UserText reason;
    friend bool operator==(const MateUndecided&, const MateUndecided&) = default;
};

// The verdict of a mate-in-N proof.
struct MateVerificationStatus {
    using Proven = MateProven;
    using Refuted = MateRefuted;
    using Undecided = MateUndecided;

    std::variant<Proven, Refuted, Undecided> value;

    bool isProven() const { return std::holds_alternative<Proven>(value); }
    // The line shown to the user, and its German form.
    UserText summaryText() const;
    std::string summary() const { return summaryText().german(); }

    friend bool operator==(const MateVerificationStatus&, const MateVerificationStatus&) = default;
};

} // namespace sendrovi
