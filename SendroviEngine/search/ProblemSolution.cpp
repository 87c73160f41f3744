#include "search/ProblemSolution.h"

namespace sendrovi {

std::string_view rawValue(ProblemType type) {
    switch (type) {
    case ProblemType::helpmate:
        return "Hilfsmatt";
    case ProblemType::selfmate:
        return "Selbstmatt";
    case ProblemType::stalemate:
        return "Patt";
    }
    return "";
}

std::optional<ProblemType> problemTypeFromRawValue(std::string_view text) {
    for (ProblemType type : allProblemTypes) {
        if (rawValue(type) == text) return type;
    }
    return std::nullopt;
}

// The core has no translation tables: the German text is the shown text.
std::string_view localizedName(ProblemType type) {
    return rawValue(type);
}

std::string ProblemSolution::summary() const {
    const std::string head = std::string(localizedName(type)) + " in " + std::to_string(moves);
    if (error) return head + ": " + *error;
    switch (status) {
    case Status::noSolution:
        return head + ": keine Lösung";
    case Status::undecided:
        if (lines.empty()) return head + ": Zeitlimit erreicht";
        return head + ": Zeitlimit erreicht, bisher " + std::to_string(lines.size()) + " gefunden";
    case Status::solved:
        if (type == ProblemType::helpmate) {
            if (lines.size() == 1) return head + ": 1 Lösung";
            return head + ": " + std::to_string(lines.size()) + " Lösungen";
        }
        if (keyMoves.size() <= 1) return head + " bewiesen (eindeutiger Schlüsselzug)";
        return head + " bewiesen (Nebenlösung: " + std::to_string(keyMoves.size() - 1) +
               " weitere(r) Schlüsselzug/-züge)";
    }
    return head;
}

} // namespace sendrovi
