#pragma once

// The built-in engine's playing strength in games against the user: how long it follows
// the book, how it searches, and how far it may stray from its best line.

#include "models/AppLanguage.h"
#include "models/JsonTypes.h"
#include "rules/Move.h"
#include "search/SearchTypes.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace sendrovi::app {

enum class EngineStrength { beginner, club, ruvo };

namespace engineStrength {

inline constexpr std::array<EngineStrength, 3> allCases{EngineStrength::beginner,
                                                        EngineStrength::club, EngineStrength::ruvo};

struct SearchSettings {
    qint64 maxDepth = 0;
    double thinkingSeconds = 0;
    qint64 candidateLines = 1;
    qint64 marginCentipawns = 0;
    bool operator==(const SearchSettings&) const = default;
};

std::optional<EngineStrength> fromRawValue(const QString& text);
// The JSON form is the raw value as one string; any other value reads as nothing.
Json toJson(EngineStrength strength);
std::optional<EngineStrength> fromJson(const Json& value);
QString summary(EngineStrength strength);
int bookPlies(EngineStrength strength);
SearchSettings settings(EngineStrength strength, double fullStrengthSeconds);

// Weighted choice among the lines within `marginCentipawns` of the first line's score;
// `randomUnit` (uniform in [0, 1)) is called at most once, and only with two candidates.
std::optional<Move> chooseMove(const std::vector<SearchLine>& lines, qint64 marginCentipawns,
                               const std::function<double()>& randomUnit);

} // namespace engineStrength

QString rawValue(EngineStrength strength); // "Anfänger", "Verein", "Ruvo"

} // namespace sendrovi::app
