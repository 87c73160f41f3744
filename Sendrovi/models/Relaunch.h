#pragma once

// Starting Halvmark again once this process has ended (after a language change, or when the
// update's recovery set aside the bundle this process runs from).

#include <QString>

namespace sendrovi::app {

// Starts a small shell that waits until the process `processId` has ended and then runs
// `program`; the path travels as an argument ($0), never inside the script text. False when
// the shell could not be started.
bool startAfterProcessEnds(const QString& program, qint64 processId);

} // namespace sendrovi::app
