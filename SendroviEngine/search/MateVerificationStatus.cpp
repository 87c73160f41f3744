#include "search/MateVerificationStatus.h"

namespace sendrovi {

std::string MateVerificationStatus::summary() const {
    if (const auto* proven = std::get_if<Proven>(&value)) {
        const std::string head = "Matt in " + std::to_string(proven->mateInMoves) + " bewiesen";
        if (proven->isUnique) return head + " (eindeutiger Schlüsselzug)";
        return head + " (Nebenlösung: " + std::to_string(proven->duals.size()) +
               " weitere(r) Schlüsselzug/-züge)";
    }
    if (const auto* refuted = std::get_if<Refuted>(&value)) return "Widerlegt: " + refuted->reason;
    return "Nicht entschieden: " + std::get<Undecided>(value).reason;
}

} // namespace sendrovi
