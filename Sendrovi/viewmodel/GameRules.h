#pragma once

// The rules of a game against the engine that need no view model: how a game ends, how long
// the built-in engine may think, whether it takes a draw, and what the sides are called.

#include "models/EngineStrength.h"
#include "models/TimeControl.h"
#include "rules/GameResult.h"
#include "rules/Position.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace sendrovi::app::gameRules {

struct ResultCheck {
    GameResult result;
    bool endedOnBoard = false; // the board itself ended the game: the caller finishes it
};

// In this order: mate or stalemate, insufficient material, fifty moves, the third occurrence
// of the position in `historyKeys` (which holds the current one). Otherwise a resignation, a
// loss on time or an agreed draw stays, and any other result reopens as in progress.
ResultCheck detectResult(const Position& position, const std::vector<std::uint64_t>& historyKeys,
                         GameResult current);

// The result when a flag has fallen at `at`: the opponent of the flagged side wins, unless it
// has only its king left, then the game is drawn. Used by the clock tick and after take-back.
std::optional<GameResult> flagFallResult(const GameClock& clock, const Position& position,
                                         const QDateTime& at);

struct EngineTimeLimits {
    double soft = 0;
    double hard = 0;
};

// The built-in engine's limits for one move: `thinkingSeconds` of its level, and without a
// clock (no `remaining`) twice that as the hard limit.
EngineTimeLimits engineTimeLimits(double thinkingSeconds, std::optional<double> remaining,
                                  double incrementSeconds);

// The engine's answer to the user's draw offer. `userScore` is the search score with the user
// to move; `halfMoves` the number of moves played so far.
bool engineAcceptsDraw(int userScore, EngineStrength strength, int halfMoves);

// The names of the sides and the event, from the opponent choice and the connected engine.
struct Participants {
    Color playerSide = Color::white;
    bool isEngineMatch = false;
    bool usesExternalOpponent = false;
    std::optional<QString> gameEngineName;
    std::optional<QString> externalEngineName;

    QString opponentName() const;
    QString participantName(Color color) const; // the play panel and the analysis
    QString pgnName(Color color) const;         // the "White" and "Black" tags
    QString gameEventName() const;              // the "Event" tag
};

} // namespace sendrovi::app::gameRules
