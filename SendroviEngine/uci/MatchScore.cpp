#include "uci/MatchScore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace sendrovi {

namespace {

// Elo difference for a score rate, with the rate kept inside 0.001…0.999 so that perfect
// scores give a finite (if large) number instead of infinity.
double eloForRate(double rate) {
    if (rate < 0.001) return -1199.826195290393;
    const double clamped = std::min(rate, 0.999);
    return -400.0 * std::log10(1.0 / clamped - 1.0);
}

// One decimal, always a point as separator: printf would follow the process locale, which the
// desktop application sets from the user's environment.
std::string fixedOneDecimal(double value, bool withPlusSign) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    std::string text(buffer, result.ptr);
    if (withPlusSign && !std::signbit(value)) text.insert(text.begin(), '+');
    return text;
}

} // namespace

double MatchScore::scoreRate() const {
    const std::int64_t n = games();
    if (n == 0) return 0.5;
    return (static_cast<double>(wins) + static_cast<double>(draws) / 2.0) / static_cast<double>(n);
}

double MatchScore::variance() const {
    const std::int64_t n = games();
    if (n <= 0) return 0.0;
    const double s = scoreRate();
    const double w = static_cast<double>(wins);
    const double d = static_cast<double>(draws);
    const double l = static_cast<double>(losses);
    return (w * (1.0 - s) * (1.0 - s) + d * (0.5 - s) * (0.5 - s) + l * s * s) /
           static_cast<double>(n);
}

MatchScore::Elo MatchScore::elo() const {
    const std::int64_t n = games();
    const double infinity = std::numeric_limits<double>::infinity();
    if (n == 0) return {-400.0 * std::log10(1.0 / 0.5 - 1.0), infinity};
    const double s = scoreRate();
    Elo result{eloForRate(s), infinity};
    if (n >= 2) {
        const double sd = std::sqrt(variance() / static_cast<double>(n));
        const double hi = s + 1.96 * sd;
        const double lo = s - 1.96 * sd;
        result.margin = (eloForRate(hi) - eloForRate(lo)) / 2.0;
    }
    return result;
}

std::string MatchScore::summary() const {
    const Elo e = elo();
    std::string text = fixedOneDecimal(e.value, true);
    if (std::isfinite(e.margin)) text += " ± " + fixedOneDecimal(e.margin, false);
    text += " Elo (S " + std::to_string(wins) + " · R " + std::to_string(draws) + " · N " +
            std::to_string(losses) + ")";
    return text;
}

} // namespace sendrovi
