#pragma once

// A validated puzzle from the online puzzle service: the only form in which the application
// handles one after the validator accepted it.

#include "models/JsonTypes.h"
#include "rules/ChessTypes.h"
#include "rules/Move.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

namespace sendrovi::app {

struct OnlinePuzzle {
    QString id;
    QString provider;
    QString initialFEN;
    std::vector<QString> solutionUCI;
    std::vector<Move> solutionMoves;
    qint64 rating = 0;
    std::vector<QString> themes;
    QUrl sourceURL;
    QDateTime fetchedAt;
    Color playerSide = Color::white;
    std::optional<QString> gamePGN;
    std::optional<QString> lastMoveUCI;
    std::optional<QString> clock;
    std::optional<QString> gameId;

    bool isMatePuzzle() const;
    std::optional<qint64> targetMateMoves() const;
    std::vector<QString> themeDisplayNames() const;
    // Up to three theme names joined by " • ", or "Taktikaufgabe".
    QString themeSummary() const;

    Json toJson(DateCoding coding) const;
    static std::optional<OnlinePuzzle> fromJson(const Json& value, DateCoding coding);

    bool operator==(const OnlinePuzzle&) const = default;
};

} // namespace sendrovi::app
