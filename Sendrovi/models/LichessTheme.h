#pragma once

// The online puzzle service's theme catalogue and difficulty choices.

#include "models/JsonTypes.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace sendrovi::app {

struct LichessTheme {
    QString id;
    QString germanName;
    QString description;

    // The 50 themes of the trainer's menu; "all" first. Localized at first use.
    static const std::vector<LichessTheme>& popularThemes();
    // Display name of any theme id, known or not ("sharpTwist" -> "Sharp Twist").
    static QString localizedName(const QString& themeId);

    bool operator==(const LichessTheme&) const = default;
};

enum class LichessPuzzleDifficulty { all, easiest, easier, normal, harder, hardest };

namespace lichessPuzzleDifficulty {

inline constexpr std::array<LichessPuzzleDifficulty, 6> allCases{
    LichessPuzzleDifficulty::all,    LichessPuzzleDifficulty::easiest,
    LichessPuzzleDifficulty::easier, LichessPuzzleDifficulty::normal,
    LichessPuzzleDifficulty::harder, LichessPuzzleDifficulty::hardest};

std::optional<LichessPuzzleDifficulty> fromRawValue(const QString& text);
// The JSON form is the raw value as one string; any other value reads as nothing.
Json toJson(LichessPuzzleDifficulty difficulty);
std::optional<LichessPuzzleDifficulty> fromJson(const Json& value);
QString localizedName(LichessPuzzleDifficulty difficulty);
// The "difficulty" query value; none for `all`.
std::optional<QString> queryParameterValue(LichessPuzzleDifficulty difficulty);

} // namespace lichessPuzzleDifficulty

QString rawValue(LichessPuzzleDifficulty difficulty);

} // namespace sendrovi::app
