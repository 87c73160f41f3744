/*
 * Time controls are checked when read and turned into a GameClock that stores each side's
 * remaining seconds. While running, the clock keeps the side and the start moment. remaining
 * subtracts the running time on the fly, whereas start, stop and completeMove first charge it into
 * the stored value. Every moment comes in as an argument.
 */
#include "models/TimeControl.h"

#include "models/JsonCoding.h"

#include <algorithm>

namespace sendrovi::app {

const std::array<TimeControl, 6>& TimeControl::presets() {
    static const std::array<TimeControl, 6> list{
        TimeControl{3, 2},  TimeControl{5, 0},   TimeControl{5, 3},
        TimeControl{10, 5}, TimeControl{15, 10}, TimeControl{30, 0},
    };
    return list;
}

QString TimeControl::label() const {
    return QString::number(minutes) + QStringLiteral(" + ") + QString::number(incrementSeconds);
}

Json TimeControl::toJson() const {
    return Json{{"minutes", minutes}, {"incrementSeconds", incrementSeconds}};
}

// Both fields must be integers from 0 to 600, and {0, 0} is rejected since the clock would have no
// time at all.
std::optional<TimeControl> TimeControl::fromJson(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    const auto minutes = readInteger(value, "minutes");
    const auto increment = readInteger(value, "incrementSeconds");
    if (!minutes || !increment) return std::nullopt;
    // A clock needs some base time or increment, and absurd values would overflow the clock.
    if (*minutes < 0 || *minutes > kMaxMinutes || *increment < 0 ||
        *increment > kMaxIncrementSeconds || (*minutes == 0 && *increment == 0))
        return std::nullopt;
    return TimeControl{*minutes, *increment};
}

GameClock::GameClock(TimeControl timeControl)
    : control(timeControl), whiteRemaining(static_cast<double>(timeControl.minutes * 60)),
      blackRemaining(static_cast<double>(timeControl.minutes * 60)) {}

// A moment before the start counts as no time rather than giving time back.
double GameClock::elapsedSince(const QDateTime& at) const {
    if (!runningSince) return 0;
    return std::max(0.0, static_cast<double>(runningSince->msecsTo(at)) / 1000.0);
}

// runningSince is left unchanged; start and stop replace or clear it straight after, otherwise the
// same interval would be charged again.
void GameClock::charge(const QDateTime& at) {
    if (!runningSide || !runningSince) return;
    stored(*runningSide) -= elapsedSince(at);
}

// Example: 300 stored and running for 12.5 s gives 287.5; the stored value itself may go below
// zero, and only the result is clamped.
double GameClock::remaining(Color side, const QDateTime& at) const {
    double value = stored(side);
    if (runningSide == side && runningSince) value -= elapsedSince(at);
    return std::max(0.0, value);
}

void GameClock::start(Color side, const QDateTime& at) {
    charge(at);
    runningSide = side;
    runningSince = at;
}

void GameClock::stop(const QDateTime& at) {
    charge(at);
    runningSide.reset();
    runningSince.reset();
}

// Example 3 + 2: White has 180 s and moves after 10 s, so stop leaves 170, the increment makes
// 172, and Black starts at the same moment.
void GameClock::completeMove(Color mover, const QDateTime& at) {
    if (runningSide == mover) stop(at);
    stored(mover) += static_cast<double>(control.incrementSeconds);
    start(opposite(mover), at);
}

// When stopped, the stored values decide, and White is reported first if both are out.
std::optional<Color> GameClock::flaggedSide(const QDateTime& at) const {
    if (runningSide && runningSince) {
        if (remaining(*runningSide, at) <= 0) return runningSide;
        return std::nullopt;
    }
    if (whiteRemaining <= 0) return Color::white;
    if (blackRemaining <= 0) return Color::black;
    return std::nullopt;
}

double GameClock::engineBudget(Color side, const QDateTime& at) const {
    const double r = remaining(side, at);
    const double inc = static_cast<double>(control.incrementSeconds);
    return std::max(std::min(r * 0.5, r / 30.0 + inc * 0.8), 0.05);
}

Json GameClock::toJson(DateCoding coding) const {
    Json object{{"control", control.toJson()},
                {"whiteRemaining", whiteRemaining},
                {"blackRemaining", blackRemaining}};
    if (runningSide) object["runningSide"] = static_cast<int>(*runningSide);
    if (runningSince) object["runningSince"] = encodeDate(*runningSince, coding);
    return object;
}

std::optional<GameClock> GameClock::fromJson(const Json& value, DateCoding coding) {
    if (!value.is_object() || !value.contains("control")) return std::nullopt;
    const auto control = TimeControl::fromJson(value["control"]);
    const auto white = readNumber(value, "whiteRemaining");
    const auto black = readNumber(value, "blackRemaining");
    if (!control || !white || !black) return std::nullopt;
    GameClock clock(*control);
    clock.whiteRemaining = *white;
    clock.blackRemaining = *black;
    // The outer optional marks a bad value and rejects the clock; an empty inner one means no
    // running side.
    const auto side = readOptionalInteger(value, "runningSide");
    if (!side) return std::nullopt;
    std::optional<QDateTime> since;
    if (const auto it = value.find("runningSince"); it != value.end() && !it->is_null()) {
        since = decodeDate(*it, coding);
        if (!since) return std::nullopt;
    }
    if (side->has_value()) {
        if (**side != 0 && **side != 1) return std::nullopt;
        // Side and start time belong together; one without the other is a stopped clock.
        if (since) {
            clock.runningSide = **side == 0 ? Color::white : Color::black;
            clock.runningSince = since;
        }
    }
    return clock;
}

} // namespace sendrovi::app
