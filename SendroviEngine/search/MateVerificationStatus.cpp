/*
 * Builds the user-visible line for a verdict: a proven mate states its length and whether the key
 * is unique or how many duals it has, and a refutation or undecided proof inserts its stored
 * reason.
 */
#include "search/MateVerificationStatus.h"

namespace sendrovi {

UserText MateVerificationStatus::summaryText() const {
    if (const auto* proven = std::get_if<Proven>(&value)) {
        if (proven->isUnique)
            return {USER_TEXT("Matt in %lld bewiesen (eindeutiger Schlüsselzug)"),
                    {UserText::number(proven->mateInMoves)}};
        if (proven->duals.size() == 1)
            return {USER_TEXT("Matt in %lld bewiesen (Nebenlösung: 1 weiterer Schlüsselzug)"),
                    {UserText::number(proven->mateInMoves)}};
        return {USER_TEXT("Matt in %lld bewiesen (Nebenlösung: %lld weitere Schlüsselzüge)"),
                {UserText::number(proven->mateInMoves),
                 UserText::number(static_cast<std::int64_t>(proven->duals.size()))}};
    }
    if (const auto* refuted = std::get_if<Refuted>(&value))
        return {USER_TEXT("Widerlegt: %@"), {refuted->reason}};
    // Reached only for Undecided, because the two other alternatives have already returned above.
    return {USER_TEXT("Nicht entschieden: %@"), {std::get<Undecided>(value).reason}};
}

} // namespace sendrovi
