/*
 * Free rule helpers for a game against the engine: detecting a result from the board and
 * repetition history, judging a flag fall, splitting clock time into soft and hard search limits,
 * and deciding whether the engine accepts a draw offer. `Participants` derives the names used on
 * screen, in PGN tags and in the event title from whether the opponent is external and whether the
 * engine plays both sides.
 */
#include "viewmodel/GameRules.h"

#include "localization/LocalizedText.h"
#include "rules/MoveGenerator.h"

#include <algorithm>
#include <cstdlib>

namespace sendrovi::app::gameRules {

ResultCheck detectResult(const Position& position, const std::vector<std::uint64_t>& historyKeys,
                         GameResult current) {
    const MoveGenerator generator;
    // Having no legal move is tested first, so mate or stalemate wins over any draw rule that
    // holds in the same position.
    if (!generator.hasLegalMove(position)) {
        if (generator.isInCheck(position.sideToMove, position))
            return {GameResult::checkmate(opposite(position.sideToMove)), true};
        return {GameResult::stalemate(), true};
    }
    if (position.isInsufficientMaterial()) return {GameResult::insufficientMaterial(), true};
    // 100 half-moves without a capture or pawn move make up the fifty-move rule.
    if (position.halfmoveClock >= 100) return {GameResult::fiftyMoveRule(), true};
    // The current key must occur at least three times in `historyKeys` for threefold repetition.
    if (std::count(historyKeys.begin(), historyKeys.end(), position.zobristKey) >= 3)
        return {GameResult::threefoldRepetition(), true};

    // Results ended by an action rather than by the board (resignation, time, agreement) are kept,
    // and the `false` says no new result was found. Any other earlier result resets to in
    // progress.
    switch (current.kind()) {
    case GameResult::Kind::resigned:
    case GameResult::Kind::timeForfeit:
    case GameResult::Kind::drawAgreed:
        return {current, false};
    default:
        return {GameResult::inProgress(), false};
    }
}

std::optional<GameResult> flagFallResult(const GameClock& clock, const Position& position,
                                         const QDateTime& at) {
    const auto flagged = clock.flaggedSide(at);
    if (!flagged) return std::nullopt;
    const Color winner = opposite(*flagged);
    const Bitboard kingOnly = position.bitboard(winner, PieceType::king);
    // If the side whose clock still runs has only its king left, the flag fall is a draw by
    // insufficient material rather than a win.
    if (position.colorBitboards[static_cast<int>(winner)] == kingOnly)
        return GameResult::insufficientMaterial();
    return GameResult::timeForfeit(winner);
}

EngineTimeLimits engineTimeLimits(double thinkingSeconds, std::optional<double> remaining,
                                  double incrementSeconds) {
    // Without a clock the engine thinks for the set time, with twice that as the hard limit.
    if (!remaining) return {thinkingSeconds, 2 * thinkingSeconds};
    const double r = *remaining;
    // With r = 60 s, an increment of 2 s and 5 s thinking time: budget = min(30, 2 + 1.6) = 3.6,
    // soft = 3.6, hard = max(3.6, min(30, 10.8)) = 10.8. The budget never drops below 0.05 s.
    const double budget = std::max(std::min(r * 0.5, r / 30.0 + incrementSeconds * 0.8), 0.05);
    const double soft = std::min(budget, thinkingSeconds);
    const double hard = std::max(soft, std::min(r * 0.5, 3 * soft));
    return {soft, hard};
}

// Scores of ±28000 or beyond count as mate. A beginner accepts at e ≤ 0; other strengths accept
// only at e ≤ -100, and refuse between -100 and -20 because |e| > 20. Within the narrow band the
// answer depends on the game's length: e = 10 after 40 half-moves is refused, after 60 accepted.
bool engineAcceptsDraw(int userScore, EngineStrength strength, int halfMoves) {
    constexpr int mateScore = 28000;
    const int e = -userScore; // the engine's view
    if (e >= mateScore) return false;
    if (e <= -mateScore) return true;
    if (strength == EngineStrength::beginner) {
        if (e <= 0) return true;
        if (e > 20) return false;
    } else {
        if (e <= -100) return true;
        if (std::abs(e) > 20) return false;
    }
    return halfMoves >= 60;
}

QString Participants::opponentName() const {
    if (usesExternalOpponent) {
        // The game's own engine name comes first, then the configured external engine, then a
        // generic label.
        if (gameEngineName) return *gameEngineName;
        if (externalEngineName) return *externalEngineName;
        return localized("Externe Engine");
    }
    return QStringLiteral("Halvmark");
}

QString Participants::participantName(Color color) const {
    // In an engine match the player's side is Halvmark itself; otherwise the user is addressed as
    // "Du".
    if (color == playerSide) return isEngineMatch ? QStringLiteral("Halvmark") : localized("Du");
    return opponentName();
}

QString Participants::pgnName(Color color) const {
    if (color == playerSide)
        return isEngineMatch ? QStringLiteral("Halvmark Engine") : QStringLiteral("Spieler");
    // Halvmark's own side is written as "Halvmark Engine" in PGN, unlike the shorter on-screen
    // name.
    return usesExternalOpponent ? opponentName() : QStringLiteral("Halvmark Engine");
}

QString Participants::gameEventName() const {
    return (isEngineMatch ? QStringLiteral("Halvmark gegen ") : QStringLiteral("Partie gegen ")) +
           opponentName();
}

} // namespace sendrovi::app::gameRules
