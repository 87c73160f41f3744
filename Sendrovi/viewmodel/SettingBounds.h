#pragma once

// The bounds and choices of the numeric settings, in one place: the settings table clamps what
// it loads and what the setters are given to them, and every control that offers a setting
// takes its range from here.

#include <array>

namespace sendrovi::app {

template <class T> struct SettingRange {
    T lower;
    T upper;

    // The nearest value inside; a real that is not a number becomes the lower bound.
    constexpr T clamp(T value) const {
        if (!(value >= lower)) return lower;
        return value > upper ? upper : value;
    }
    constexpr bool contains(T value) const { return value >= lower && value <= upper; }
};

namespace settingBounds {

// Solver: depth in plies, time limit in seconds (offered in half seconds), lines of a search.
inline constexpr SettingRange<int> maxDepth{2, 16};
inline constexpr SettingRange<double> searchTimeLimit{0.5, 10.0};
inline constexpr double searchTimeLimitStep = 0.5;
inline constexpr SettingRange<int> multiPV{1, 3};

// The Elo limit asked of an outside engine: the UCI_Elo range Stockfish accepts. Switching the
// limit on starts at a club player's strength.
inline constexpr SettingRange<int> externalEloLimit{1320, 3190};
inline constexpr int externalEloLimitStep = 50;
inline constexpr int externalEloLimitOnStart = 1500;

// The thinking times of the top strength, in seconds; labels in engineThinkingTimes().
inline constexpr std::array<double, 3> engineThinkingSeconds{0.5, 1.5, 3.0};

} // namespace settingBounds

} // namespace sendrovi::app
