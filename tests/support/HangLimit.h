#pragma once

#include <chrono>

namespace sendrovi::testing {

// A wait for an event ends early only to stop a hung test: the event decides the outcome, the
// limit never does. Sanitizer builds run many times slower, and the suites share a machine
// whose every core may be busy, so the limits are generous and grow with the build.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr int sanitizerSlowdown = 10;
#else
inline constexpr int sanitizerSlowdown = 1;
#endif

// `releaseLimit`: ample for a release build on a busy machine.
constexpr std::chrono::seconds hangLimit(std::chrono::seconds releaseLimit) {
    return releaseLimit * sanitizerSlowdown;
}

constexpr double hangLimitSeconds(double releaseSeconds) {
    return releaseSeconds * sanitizerSlowdown;
}

} // namespace sendrovi::testing
