/*
 * Turns a GameEvaluation's White-view centipawn or mate score into the forms the analysis and its
 * output use: a clamped centipawn figure, a winning chance in −1..1, display text and a PGN
 * evaluation value. Free functions map a MoveJudgement to its PGN glyph, its German display name
 * and its NAG, and map a glyph back to its judgement. moveJudgementForDrop grades a fall in
 * winning chances. Each member checks isMate first, so a mate score never reaches the centipawn
 * arithmetic and lands on the ends of each scale.
 */
#include "search/GameEvaluation.h"

#include "evaluation/Evaluation.h"
#include "rules/UserText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sendrovi {

namespace {

// Display text uses the Unicode minus sign rather than the ASCII hyphen.
constexpr std::string_view kMinusSign = "\u2212";

std::string replaceHyphens(const std::string& text) {
    std::string out;
    // The snprintf output passed in holds only a sign, digits and a point, so the only hyphen it
    // can contain is the minus sign.
    for (char c : text) {
        if (c == '-')
            out += kMinusSign;
        else
            out += c;
    }
    return out;
}

} // namespace

std::string_view rawValue(MoveJudgement judgement) {
    switch (judgement) {
    case MoveJudgement::inaccuracy:
        return "?!";
    case MoveJudgement::mistake:
        return "?";
    case MoveJudgement::blunder:
        return "??";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

std::optional<MoveJudgement> moveJudgementFromRawValue(std::string_view text) {
    // A linear scan over the three judgements; any other text gives nullopt.
    for (MoveJudgement judgement : allMoveJudgements) {
        if (rawValue(judgement) == text) return judgement;
    }
    return std::nullopt;
}

std::string_view germanName(MoveJudgement judgement) {
    switch (judgement) {
    case MoveJudgement::inaccuracy:
        return USER_TEXT("Ungenauigkeit");
    case MoveJudgement::mistake:
        return USER_TEXT("Fehler");
    case MoveJudgement::blunder:
        return USER_TEXT("Patzer");
    }
    return "";
}

std::string_view nag(MoveJudgement judgement) {
    switch (judgement) {
    case MoveJudgement::inaccuracy:
        return "$6";
    case MoveJudgement::mistake:
        return "$2";
    case MoveJudgement::blunder:
        return "$4";
    }
    return "";
}

std::optional<MoveJudgement> moveJudgementForDrop(double drop) {
    // Comparisons with NaN are false, so a NaN drop falls through to "not judged".
    if (drop >= 0.3) return MoveJudgement::blunder;
    if (drop >= 0.2) return MoveJudgement::mistake;
    if (drop >= 0.1) return MoveJudgement::inaccuracy;
    return std::nullopt;
}

bool GameEvaluation::isMate() const {
    return std::abs(score) >= Evaluation::mateThreshold;
}

std::optional<int> GameEvaluation::mateInMoves() const {
    if (!isMate()) return std::nullopt;
    // Example: a mate 3 plies away scores 29997, and (30001 − 29997) / 2 = 2 moves; the extra 1
    // rounds an odd ply count up to whole moves. The sign then follows the side that mates.
    const int moves = (30001 - std::abs(score)) / 2;
    return score > 0 ? moves : -moves;
}

int GameEvaluation::clampedCentipawns() const {
    if (isMate()) return score > 0 ? 1000 : -1000;
    return std::clamp(score, -1000, 1000);
}

double GameEvaluation::winningChances() const {
    if (isMate()) return score > 0 ? 1.0 : -1.0;
    // Symmetric about 0: a score of 0 gives 0, a score and its negation give opposite chances, and
    // large scores approach ±1 without reaching it.
    return 2.0 / (1.0 + std::exp(-0.00368208 * static_cast<double>(score))) - 1.0;
}

std::string GameEvaluation::text() const {
    if (const auto mate = mateInMoves()) {
        // Zero moves means the position itself is already checkmate.
        if (*mate == 0) return USER_TEXT("Matt");
        std::string text = "#";
        if (*mate < 0) text += kMinusSign;
        text += std::to_string(std::abs(*mate));
        return text;
    }
    char buffer[32];
    // The + flag forces a sign, so an equal position reads "+0.00".
    std::snprintf(buffer, sizeof buffer, "%+.2f", static_cast<double>(score) / 100.0);
    return replaceHyphens(buffer);
}

std::string GameEvaluation::pgnValue() const {
    if (const auto mate = mateInMoves()) {
        std::string text = "#";
        text += std::to_string(*mate);
        return text;
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(score) / 100.0);
    return buffer;
}

} // namespace sendrovi
