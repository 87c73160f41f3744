#pragma once

#include <algorithm>
#include <cstdlib>

namespace sendrovi::testing {

// How often the UCI go/stop loops repeat. Sanitizer builds run them shorter (each search start
// costs much more there); HALVMARK_UCI_CYCLES overrides.
inline int cycleCount() {
    if (const char* text = std::getenv("HALVMARK_UCI_CYCLES"))
        return std::max(1, std::atoi(text));
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return 50;
#else
    return 1000;
#endif
}

} // namespace sendrovi::testing
