#pragma once

// Instants for clocks and records that must not depend on when the test runs.

#include <QDateTime>
#include <QTimeZone>

namespace sendrovi::testing {

// `seconds` after a fixed instant (1 March 2026, 09:00 UTC).
inline QDateTime at(double seconds) {
    return QDateTime(QDate(2026, 3, 1), QTime(9, 0), QTimeZone::utc())
        .addMSecs(static_cast<qint64>(seconds * 1000));
}

} // namespace sendrovi::testing
