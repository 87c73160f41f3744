#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace sendrovi {

// How badly a move lowered its mover's winning chances. The raw value is the PGN glyph.
enum class MoveJudgement { inaccuracy, mistake, blunder };

inline constexpr std::array<MoveJudgement, 3> allMoveJudgements{
    MoveJudgement::inaccuracy, MoveJudgement::mistake, MoveJudgement::blunder};

std::string_view rawValue(MoveJudgement judgement);
std::optional<MoveJudgement> moveJudgementFromRawValue(std::string_view text);
std::string_view germanName(MoveJudgement judgement);
std::string_view nag(MoveJudgement judgement);
// Blunder from a drop of 0.3, mistake from 0.2, inaccuracy from 0.1; nothing below (or NaN).
std::optional<MoveJudgement> moveJudgementForDrop(double drop);

// Evaluation of one position of an analysed game, in centipawns from White's point of view;
// |score| >= 28000 is a mate score (30000 - p: White mates p plies after the position).
struct GameEvaluation {
    int score = 0;

    bool isMate() const;
    std::optional<int> mateInMoves() const;
    // Mate scores become +-1000, everything else is clamped to -1000..1000.
    int clampedCentipawns() const;
    // -1..1 on a logistic curve of the unclamped score; mates count as +-1.
    double winningChances() const;
    // "+0.35", "−1.20" (U+2212), "#3", "#−2", "Matt".
    std::string text() const;
    // The PGN evaluation value with ASCII signs: "0.35", "-1.20", "#3", "#-2", "#0".
    std::string pgnValue() const;

    friend bool operator==(const GameEvaluation&, const GameEvaluation&) = default;
};

} // namespace sendrovi
