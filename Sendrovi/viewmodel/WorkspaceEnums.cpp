/*
 * Turns each workspace enumeration into its stored label text and back, and also gives each app
 * mode a symbol name and writes the opponent as JSON. Each rawValue switch maps one case to one
 * literal. All fromRawValue functions share one template that scans the namespace's allCases
 * array. A new case therefore needs its enum, its switch and its allCases entry together, or it
 * can be written but never read back. QT_TR_NOOP only marks a literal for translation; the stored
 * text is the literal itself.
 */
#include "viewmodel/WorkspaceEnums.h"

#include "models/JsonCoding.h"

namespace sendrovi::app {

// The exact match skips both normalizations. Otherwise NFC makes a precomposed ö and an o followed
// by a combining diaeresis compare equal, so a label saved in decomposed form still parses.
bool sameCanonicalText(const QString& a, const QString& b) {
    if (a == b) return true;
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

namespace {

// Scans the cases in array order and returns the first whose label matches. Text that matches no
// label gives nullopt, not a default case.
template <typename E, std::size_t N>
std::optional<E> parse(const std::array<E, N>& cases, const QString& text) {
    for (const E value : cases) {
        if (sameCanonicalText(rawValue(value), text)) return value;
    }
    return std::nullopt;
}

} // namespace

QString rawValue(AppMode mode) {
    switch (mode) {
    case AppMode::solver:
        return QStringLiteral(QT_TR_NOOP("Lösen"));
    case AppMode::trainer:
        return QStringLiteral(QT_TR_NOOP("Taktik-Trainer"));
    case AppMode::play:
        return QStringLiteral(QT_TR_NOOP("Gegen Engine"));
    case AppMode::editor:
        return QStringLiteral(QT_TR_NOOP("Brett-Editor"));
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return {};
}

std::optional<AppMode> appMode::fromRawValue(const QString& text) {
    return parse(allCases, text);
}

QString appMode::icon(AppMode mode) {
    switch (mode) {
    case AppMode::solver:
        return QStringLiteral("magnifyingglass");
    case AppMode::trainer:
        return QStringLiteral("target");
    case AppMode::play:
        return QStringLiteral("gamecontroller.fill");
    case AppMode::editor:
        return QStringLiteral("pencil.and.ruler.fill");
    }
    return {};
}

QString rawValue(GameOpponent opponent) {
    switch (opponent) {
    case GameOpponent::halvmark:
        return QStringLiteral(QT_TR_NOOP("Halvmark"));
    case GameOpponent::external:
        return QStringLiteral(QT_TR_NOOP("Externe Engine"));
    case GameOpponent::engineMatch:
        return QStringLiteral(QT_TR_NOOP("Halvmark gegen Engine"));
    }
    return {};
}

std::optional<GameOpponent> gameOpponent::fromRawValue(const QString& text) {
    return parse(allCases, text);
}

// Stores the label as a UTF-8 JSON string, so a saved session holds the German text rather than an
// enumerator index.
Json gameOpponent::toJson(GameOpponent opponent) {
    return utf8(rawValue(opponent));
}

std::optional<GameOpponent> gameOpponent::fromJson(const Json& value) {
    // Any non-string JSON, such as a number or null, is rejected. A string is decoded from UTF-8
    // and then matched like any other label.
    if (!value.is_string()) return std::nullopt;
    return fromRawValue(fromUtf8(value.get<std::string>()));
}

QString rawValue(AnalysisEngineChoice choice) {
    switch (choice) {
    case AnalysisEngineChoice::halvmark:
        return QStringLiteral(QT_TR_NOOP("Halvmark"));
    case AnalysisEngineChoice::external:
        return QStringLiteral(QT_TR_NOOP("Externe Engine"));
    }
    return {};
}

std::optional<AnalysisEngineChoice> analysisEngineChoice::fromRawValue(const QString& text) {
    return parse(allCases, text);
}

QString rawValue(SearchMode mode) {
    switch (mode) {
    case SearchMode::depth:
        return QStringLiteral(QT_TR_NOOP("Feste Tiefe"));
    case SearchMode::time:
        return QStringLiteral(QT_TR_NOOP("Zeitlimit"));
    }
    return {};
}

std::optional<SearchMode> searchMode::fromRawValue(const QString& text) {
    return parse(allCases, text);
}

QString rawValue(GoalKind kind) {
    switch (kind) {
    case GoalKind::free:
        return QStringLiteral(QT_TR_NOOP("Freie Suche"));
    case GoalKind::mate:
        return QStringLiteral(QT_TR_NOOP("Matt"));
    case GoalKind::helpmate:
        return QStringLiteral(QT_TR_NOOP("Hilfsmatt"));
    case GoalKind::selfmate:
        return QStringLiteral(QT_TR_NOOP("Selbstmatt"));
    case GoalKind::stalemate:
        return QStringLiteral(QT_TR_NOOP("Patt"));
    }
    return {};
}

std::optional<GoalKind> goalKind::fromRawValue(const QString& text) {
    return parse(allCases, text);
}

} // namespace sendrovi::app
