#pragma once

// The game against the engine as it is kept between runs of the application: one JSON record
// under "Sendrovi_ActiveGameSession" in the settings, rewritten after every change of the game.

#include "models/JsonTypes.h"
#include "models/TimeControl.h"
#include "rules/GameResult.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace sendrovi::app {

struct SavedGameSession {
    static constexpr const char* kSettingsKey = "Sendrovi_ActiveGameSession";

    QString initialFEN;
    std::vector<QString> playedMovesUCI;
    qint64 playerSideRaw = 0; // 1 is Black, every other value White
    double engineThinkingSeconds = 1.5;
    GameResult gameResult = GameResult::inProgress();
    std::optional<QString> strengthRaw;
    std::optional<GameClock> clock; // written stopped, so never with a running side
    std::optional<QString> opponentRaw;

    Color playerSide() const { return playerSideRaw == 1 ? Color::black : Color::white; }

    // Compact JSON; the optional members are left out when absent.
    Json toJson() const;
    QByteArray toBytes() const;

    // None when a required member is missing, any member has the wrong kind, or the text is
    // no JSON object. Members that are null count as absent; unknown members are ignored.
    static std::optional<SavedGameSession> fromJson(const Json& value);
    static std::optional<SavedGameSession> fromBytes(const QByteArray& bytes);

    bool operator==(const SavedGameSession&) const = default;
};

} // namespace sendrovi::app
