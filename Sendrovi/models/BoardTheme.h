#pragma once

// The chessboard's colour scheme. The raw value is the German name the settings store and
// the pickers show.

#include "models/JsonTypes.h"

#include <QColor>
#include <QString>

#include <array>
#include <optional>

namespace sendrovi::app {

enum class BoardTheme { green, wood, blue, gray };

QString rawValue(BoardTheme theme); // "Grün", "Holz", "Blau", "Grau"

namespace boardTheme {

inline constexpr std::array<BoardTheme, 4> allCases{BoardTheme::green, BoardTheme::wood,
                                                    BoardTheme::blue, BoardTheme::gray};

// The whole text, case-sensitive; canonically equivalent umlauts match.
std::optional<BoardTheme> fromRawValue(const QString& text);
inline QString id(BoardTheme theme) {
    return rawValue(theme);
}

QColor lightSquare(BoardTheme theme);
QColor darkSquare(BoardTheme theme);

// A single JSON string holding the raw value.
Json toJson(BoardTheme theme);
std::optional<BoardTheme> fromJson(const Json& value);

} // namespace boardTheme

} // namespace sendrovi::app
