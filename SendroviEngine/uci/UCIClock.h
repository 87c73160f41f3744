#pragma once

#include <string>

namespace sendrovi {

// The clock state sent with a "go" command; times in seconds, one increment for both sides.
struct UCIClock {
    double white = 0;
    double black = 0;
    double increment = 0;

    UCIClock() = default;
    UCIClock(double white_, double black_, double increment_)
        : white(white_), black(black_), increment(increment_) {}

    // "wtime W btime B winc I binc I" in whole milliseconds, negative times sent as 0.
    std::string goArguments() const;

    bool operator==(const UCIClock&) const = default;
};

} // namespace sendrovi
