#pragma once

// The record of a running game against the engine, kept as JSON under the settings key
// "Sendrovi_ActiveGameSession". Absent optional members are left out.

#include "models/JsonCoding.h"
#include "models/TimeControl.h"
#include "rules/GameResult.h"

#include <QString>

#include <optional>
#include <vector>

namespace sendrovi::app {

struct SavedGameSession {
    QString initialFEN;
    std::vector<QString> playedMovesUCI;
    qint64 playerSideRaw = 0; // Color raw value
    double engineThinkingSeconds = 0;
    GameResult gameResult;
    std::optional<QString> strengthRaw;
    std::optional<GameClock> clock;
    std::optional<QString> opponentRaw;

    static constexpr const char* kSettingsKey = "Sendrovi_ActiveGameSession";

    Json toJson() const;
    // Fails when a required member is missing or of the wrong kind; unknown members are ignored.
    static std::optional<SavedGameSession> fromJson(const Json& value);

    bool operator==(const SavedGameSession&) const = default;
};

} // namespace sendrovi::app
