#pragma once

// Starting worker threads where the system may refuse one (thread limit, too little memory):
// the refusal becomes a German message for the caller instead of an uncaught
// std::system_error.

#include <functional>
#include <string>
#include <system_error>
#include <thread>

namespace sendrovi {

// Starts one thread running `body`; throws std::system_error when the system refuses, as
// std::jthread does. Jobs that start workers take one, so tests can make a start fail.
using ThreadStarter = std::function<std::jthread(std::function<void()> body)>;

std::jthread startThread(std::function<void()> body);

// "Es konnte kein weiterer Thread gestartet werden (…)." for a refused start.
std::string threadStartFailureText(const std::system_error& error);

} // namespace sendrovi
