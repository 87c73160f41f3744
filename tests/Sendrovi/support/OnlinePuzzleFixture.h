#pragma once

// A saved online puzzle as the stores keep it: a back-rank mate in one.

#include "models/OnlinePuzzle.h"

#include <QDateTime>
#include <QTimeZone>
#include <QUrl>

namespace fixtures {

inline sendrovi::app::OnlinePuzzle
onlinePuzzle(const QString& id, const QString& provider = "Lichess", int second = 0) {
    using namespace sendrovi;
    app::OnlinePuzzle p;
    p.id = id;
    p.provider = provider;
    p.initialFEN = "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1";
    p.solutionUCI = {"a1a8"};
    p.solutionMoves = {Move(Square(0), Square(56))};
    p.rating = 1500;
    p.themes = {"backRankMate"};
    p.sourceURL = QUrl("https://lichess.org/training/" + id);
    p.fetchedAt =
        QDateTime::fromMSecsSinceEpoch(1'700'000'000'250 + second * 1000, QTimeZone::utc());
    return p;
}

} // namespace fixtures
