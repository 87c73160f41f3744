#pragma once

// A game's time budget and the two-sided chess clock built from it. Both are plain values
// that never read the system clock: every time-dependent call takes the moment.

#include "models/JsonTypes.h"
#include "rules/ChessTypes.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

namespace sendrovi::app {

struct TimeControl {
    qint64 minutes = 0;
    qint64 incrementSeconds = 0;

    // Values outside these bounds are rejected when read from disk or settings.
    static constexpr qint64 kMaxMinutes = 600;
    static constexpr qint64 kMaxIncrementSeconds = 600;

    static const std::array<TimeControl, 6>& presets();

    QString label() const; // "3 + 2"
    QString id() const { return label(); }

    Json toJson() const;
    static std::optional<TimeControl> fromJson(const Json& value);

    bool operator==(const TimeControl&) const = default;
};

struct GameClock {
    TimeControl control;
    double whiteRemaining = 0;
    double blackRemaining = 0;
    std::optional<Color> runningSide;
    std::optional<QDateTime> runningSince;

    explicit GameClock(TimeControl timeControl);

    double remaining(Color side, const QDateTime& at) const;
    void start(Color side, const QDateTime& at);
    void stop(const QDateTime& at);
    void completeMove(Color mover, const QDateTime& at);
    std::optional<Color> flaggedSide(const QDateTime& at) const;
    double engineBudget(Color side, const QDateTime& at) const;

    Json toJson(DateCoding coding = DateCoding::secondsSince2001) const;
    static std::optional<GameClock> fromJson(const Json& value,
                                             DateCoding coding = DateCoding::secondsSince2001);

    bool operator==(const GameClock&) const = default;

private:
    double& stored(Color side) { return side == Color::white ? whiteRemaining : blackRemaining; }
    double stored(Color side) const {
        return side == Color::white ? whiteRemaining : blackRemaining;
    }
    double elapsedSince(const QDateTime& at) const;
    void charge(const QDateTime& at);
};

} // namespace sendrovi::app
