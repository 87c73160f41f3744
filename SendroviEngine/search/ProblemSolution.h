#pragma once

#include "rules/Move.h"
#include "rules/UserText.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sendrovi {

// The composed-problem kinds besides mate in N. The raw value is the German name, which is also
// the stored JSON form.
enum class ProblemType { helpmate, selfmate, stalemate };

inline constexpr std::array<ProblemType, 3> allProblemTypes{
    ProblemType::helpmate, ProblemType::selfmate, ProblemType::stalemate};

std::string_view rawValue(ProblemType type);
std::optional<ProblemType> problemTypeFromRawValue(std::string_view text);
std::string_view localizedName(ProblemType type);

// The outcome of one ProblemSolver::solve call.
struct ProblemSolution {
    enum class Status { solved, noSolution, undecided };

    ProblemType type = ProblemType::helpmate;
    // Length of the reported solutions, or the requested length when none was found.
    int moves = 1;
    Status status = Status::noSolution;
    // Helpmate: every found line of 2 * moves plies. Selfmate and stalemate problem: one line per
    // key, the key followed by its longest defence, the answer, and so on.
    std::vector<std::vector<Move>> lines;
    // Selfmate and stalemate problem: every solving first move in generator order.
    std::vector<Move> keyMoves;
    std::uint64_t nodes = 0;
    double duration = 0.0;
    // Why the job was refused before any search (a length the solver cannot search); the
    // status is then undecided.
    std::optional<UserText> error;

    // The one-line verdict shown in the application's banner, and its German form.
    UserText summaryText() const;
    std::string summary() const { return summaryText().german(); }

    friend bool operator==(const ProblemSolution&, const ProblemSolution&) = default;
};

} // namespace sendrovi
