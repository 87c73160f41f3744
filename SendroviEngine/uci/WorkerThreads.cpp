/*
 * Starts std::jthread workers and turns a refused start's std::system_error into a German message.
 */
#include "uci/WorkerThreads.h"

#include <cerrno>

namespace sendrovi {

std::jthread startThread(std::function<void()> body) {
    return std::jthread(std::move(body));
}

std::string threadStartFailureText(const std::system_error& error) {
    const int code = error.code().value();
    // EAGAIN and ENOMEM get their own wording; any other code shows as its number, e.g. "Fehler
    // 22".
    std::string reason = code == EAGAIN   ? "das System erlaubt keine weiteren Threads"
                         : code == ENOMEM ? "zu wenig Speicher"
                                          : "Fehler " + std::to_string(code);
    return "Es konnte kein weiterer Thread gestartet werden (" + reason + ").";
}

} // namespace sendrovi
