/*
 * Maps problem kinds to and from their German names and builds the one-line verdict of a
 * ProblemSolution.
 */
#include "search/ProblemSolution.h"

namespace sendrovi {

std::string_view rawValue(ProblemType type) {
    switch (type) {
    case ProblemType::helpmate:
        return USER_TEXT("Hilfsmatt");
    case ProblemType::selfmate:
        return USER_TEXT("Selbstmatt");
    case ProblemType::stalemate:
        return USER_TEXT("Patt");
    }
    // Reached only for a value outside the enumeration.
    return "";
}

// Linearly compares the text against the three names; an unknown or differently spelled text
// yields nullopt.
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

UserText ProblemSolution::summaryText() const {
    const UserText name(std::string(localizedName(type)));
    const UserText length = UserText::number(moves);
    const auto count = [](std::size_t n) { return UserText::number(static_cast<std::int64_t>(n)); };
    // A refusal outranks the status, so its reason replaces the verdict.
    if (error) return {USER_TEXT("%@ in %lld: %@"), {name, length, *error}};
    switch (status) {
    case Status::noSolution:
        return {USER_TEXT("%@ in %lld: keine Lösung"), {name, length}};
    case Status::undecided:
        // An undecided run still reports how many lines it found before it stopped.
        if (lines.empty()) return {USER_TEXT("%@ in %lld: Zeitlimit erreicht"), {name, length}};
        return {USER_TEXT("%@ in %lld: Zeitlimit erreicht, bisher %lld gefunden"),
                {name, length, count(lines.size())}};
    case Status::solved:
        // Helpmates count lines, because every mating line is a solution. The other kinds count
        // keys, and every key after the first is a dual, so three keys read as 2 further key
        // moves.
        if (type == ProblemType::helpmate) {
            if (lines.size() == 1) return {USER_TEXT("%@ in %lld: 1 Lösung"), {name, length}};
            return {USER_TEXT("%@ in %lld: %lld Lösungen"), {name, length, count(lines.size())}};
        }
        if (keyMoves.size() <= 1)
            return {USER_TEXT("%@ in %lld bewiesen (eindeutiger Schlüsselzug)"), {name, length}};
        if (keyMoves.size() == 2)
            return {USER_TEXT("%@ in %lld bewiesen (Nebenlösung: 1 weiterer Schlüsselzug)"),
                    {name, length}};
        return {USER_TEXT("%@ in %lld bewiesen (Nebenlösung: %lld weitere Schlüsselzüge)"),
                {name, length, count(keyMoves.size() - 1)}};
    }
    // Reached only for a status outside the enumeration.
    return {USER_TEXT("%@ in %lld"), {name, length}};
}

} // namespace sendrovi
