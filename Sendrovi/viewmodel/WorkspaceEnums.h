#pragma once

// The small text-valued enumerations of the workspace. Each raw value is the German label the
// settings and saved sessions store; parsing accepts exactly those texts (case-sensitive,
// canonically equivalent Unicode counts as equal).

#include "models/JsonTypes.h"

#include <QString>

#include <array>
#include <optional>

namespace sendrovi::app {

// True when the two texts are equal after canonical (NFC) normalization.
bool sameCanonicalText(const QString& a, const QString& b);

// The feature that owns the board and the window's working area.
enum class AppMode { solver, trainer, play, editor };
QString rawValue(AppMode mode); // "Lösen", "Taktik-Trainer", "Gegen Engine", "Brett-Editor"

namespace appMode {
inline constexpr std::array<AppMode, 4> allCases{AppMode::solver, AppMode::trainer, AppMode::play,
                                                 AppMode::editor};
std::optional<AppMode> fromRawValue(const QString& text);
QString icon(AppMode mode); // symbol name: "magnifyingglass", "target", ...
inline QString id(AppMode mode) {
    return rawValue(mode);
}
} // namespace appMode

// Who plays against the user.
enum class GameOpponent { halvmark, external, engineMatch };
QString rawValue(GameOpponent opponent); // "Halvmark", "Externe Engine", "Halvmark gegen Engine"

namespace gameOpponent {
inline constexpr std::array<GameOpponent, 3> allCases{
    GameOpponent::halvmark, GameOpponent::external, GameOpponent::engineMatch};
std::optional<GameOpponent> fromRawValue(const QString& text);
inline QString id(GameOpponent opponent) {
    return rawValue(opponent);
}
// A single JSON string holding the raw value.
Json toJson(GameOpponent opponent);
std::optional<GameOpponent> fromJson(const Json& value);
} // namespace gameOpponent

// Which engine judges a game analysis.
enum class AnalysisEngineChoice { halvmark, external };
QString rawValue(AnalysisEngineChoice choice); // "Halvmark", "Externe Engine"

namespace analysisEngineChoice {
inline constexpr std::array<AnalysisEngineChoice, 2> allCases{AnalysisEngineChoice::halvmark,
                                                              AnalysisEngineChoice::external};
std::optional<AnalysisEngineChoice> fromRawValue(const QString& text);
inline QString id(AnalysisEngineChoice choice) {
    return rawValue(choice);
}
} // namespace analysisEngineChoice

// How the solver limits its searches.
enum class SearchMode { depth, time };
QString rawValue(SearchMode mode); // "Feste Tiefe", "Zeitlimit"

namespace searchMode {
inline constexpr std::array<SearchMode, 2> allCases{SearchMode::depth, SearchMode::time};
std::optional<SearchMode> fromRawValue(const QString& text);
inline QString id(SearchMode mode) {
    return rawValue(mode);
}
} // namespace searchMode

// The goal picker's view of a search goal; the move count is kept apart.
enum class GoalKind { free, mate, helpmate, selfmate, stalemate };
QString rawValue(GoalKind kind); // "Freie Suche", "Matt", "Hilfsmatt", "Selbstmatt", "Patt"

namespace goalKind {
inline constexpr std::array<GoalKind, 5> allCases{
    GoalKind::free, GoalKind::mate, GoalKind::helpmate, GoalKind::selfmate, GoalKind::stalemate};
std::optional<GoalKind> fromRawValue(const QString& text);
inline QString id(GoalKind kind) {
    return rawValue(kind);
}
} // namespace goalKind

// Arrow keys on the board; "up" is up on the screen.
enum class CursorDirection { up, down, left, right };

// The trainer's feedback state. Board input is accepted only in `ready` and `hintActive`.
enum class TrainerState {
    ready,
    correctMove,
    alternativeCorrectMove,
    solved,
    wrongMove,
    stalemate,
    hintActive
};

} // namespace sendrovi::app
