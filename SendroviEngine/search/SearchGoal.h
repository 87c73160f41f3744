/*
 * A goal is one of three alternatives held in a variant: a mate in n moves, a problem of some type
 * and length, or optimal play. Goals are made only through the three static factories. Equality
 * compares the held alternative and its fields, and the std::hash specialisation below mixes the
 * same data.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <variant>

namespace sendrovi {

// Helpmate, selfmate or stalemate problem; defined with the problem solver.
enum class ProblemType;

// What the user asked the application to solve.
class SearchGoal {
public:
    struct MateIn {
        int moves = 1; // prove a mate in this many moves (the mate prover)
        friend bool operator==(const MateIn&, const MateIn&) = default;
    };
    struct Problem {
        ProblemType type; // solved by the problem solver
        int moves = 1;
        friend bool operator==(const Problem&, const Problem&) = default;
    };
    struct OptimalPlay {
        friend bool operator==(const OptimalPlay&, const OptimalPlay&) = default;
    };
    using Value = std::variant<MateIn, Problem, OptimalPlay>;

    static SearchGoal mateIn(int moves) { return SearchGoal(MateIn{moves}); }
    static SearchGoal problem(ProblemType type, int moves) { return SearchGoal(Problem{type, moves}); }
    static SearchGoal optimalPlay() { return SearchGoal(OptimalPlay{}); }

    const Value& value() const { return value_; }
    bool isMateIn() const { return std::holds_alternative<MateIn>(value_); }
    bool isProblem() const { return std::holds_alternative<Problem>(value_); }
    bool isOptimalPlay() const { return std::holds_alternative<OptimalPlay>(value_); }

    friend bool operator==(const SearchGoal&, const SearchGoal&) = default;

private:
    // Private, so a goal can only come from mateIn(), problem() or optimalPlay().
    explicit SearchGoal(Value value) : value_(value) {}
    Value value_;
};

} // namespace sendrovi

template <>
struct std::hash<sendrovi::SearchGoal> {
    std::size_t operator()(const sendrovi::SearchGoal& goal) const noexcept {
        const auto& value = goal.value();
        // The hash starts from the alternative's index and folds in each field by multiplying by
        // 1000003 and adding. For example, mateIn(3) has index 0 and hashes to 0 * 1000003 + 3 =
        // 3, and optimalPlay() has no fields and hashes to its index, 2.
        std::size_t h = value.index();
        if (const auto* mate = std::get_if<sendrovi::SearchGoal::MateIn>(&value)) {
            h = h * 1000003u + static_cast<std::size_t>(mate->moves);
        } else if (const auto* problem = std::get_if<sendrovi::SearchGoal::Problem>(&value)) {
            h = h * 1000003u + static_cast<std::size_t>(problem->type);
            h = h * 1000003u + static_cast<std::size_t>(problem->moves);
        }
        return h;
    }
};
