// The user's settings: one table gives each setting's key, initial value, what loading accepts,
// how it is stored and whether resetting restores it. Loading reads the table once at start,
// every assignment writes its row at once, and resetting assigns the initial values.
#include "viewmodel/SolverViewModel.h"

#include "evaluation/SyzygyTablebase.h"
#include "models/AppLanguage.h"
#include "models/JsonCoding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <type_traits>

namespace sendrovi::app {

namespace {

// A stored number as a setting reads it, as qint64 or double. What is no number at all
// ("tief") reads as 0, as the store's typed reads give it. A number that no bound makes sense
// of reads as none: "nan", "inf", and one beyond what the type holds ("1e400", an integer past
// 64 bits), which would otherwise read as 0 and so as the lowest bound.
template <class T> std::optional<T> storedNumber(const QVariant& value) {
    // Only the two reading types are allowed: an integer setting reads through qint64 and a real
    // one through double.
    static_assert(std::is_same_v<T, qint64> || std::is_same_v<T, double>);
    bool ok = false;
    // An integer is read as an integer first, so a stored 9007199254740993 (2^53 + 1) keeps its
    // exact value, which a pass through double would round.
    if constexpr (std::is_same_v<T, qint64>) {
        const qint64 integer = value.toLongLong(&ok);
        if (ok) return integer;
    }
    // A text that is no whole number, such as "2.7" for an integer setting, falls through to a
    // double reading. It is then cut toward zero below, giving 2.
    const double real = value.toDouble(&ok);
    // A reading that fails with an infinity overflowed: a number, only too large.
    if (!ok) return std::isinf(real) ? std::nullopt : std::optional<T>(0);
    // Reached only with ok set, so a non-finite result here came from the value itself, and it
    // reads as none rather than as any number.
    if (!std::isfinite(real)) return std::nullopt;
    if constexpr (std::is_same_v<T, qint64>) {
        // 2^63 is exact as a double. -2^63 is the lowest qint64 and is let through, while 2^63
        // itself is one past the highest and is refused, so 9.3e18 reads as none.
        constexpr double beyond = 9223372036854775808.0; // 2^63
        if (real < -beyond || real >= beyond) return std::nullopt;
        return static_cast<qint64>(real);
    } else {
        return real;
    }
}

// Text is judged by its words and numbers. After trimming and lowering, "true" and "yes" are true,
// a number text is true when it is not 0, and anything else, such as "on", "no" or "", is false.
// Example: " YES " gives true, "0.0" false and "2" true. Other types go through QVariant::toBool.
bool boolValue(const QVariant& value) {
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("yes")) return true;
        bool ok = false;
        const double number = text.toDouble(&ok);
        return ok && number != 0;
    }
    return value.toBool();
}

// Gives no value for an invalid variant and for byte arrays, string lists and maps, even where
// QVariant could turn them into a string. Any other type that converts gives its string.
std::optional<QString> textValue(const QVariant& value) {
    if (!value.isValid() || value.typeId() == QMetaType::QByteArray ||
        value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantMap)
        return std::nullopt;
    if (!value.canConvert<QString>()) return std::nullopt;
    return value.toString();
}

// What the store holds under one key; no value when the key is absent.
struct Stored {
    // Kept apart from a value that reads as nothing: this is empty only when the key is missing
    // from the store.
    std::optional<QVariant> value;
    std::optional<QString> text() const { return value ? textValue(*value) : std::nullopt; }
};

// What loading assigns from a stored value; none leaves the setting at its initial value.
template <class T> using Accept = std::function<std::optional<T>(const Stored&)>;

// An absent key gives none and leaves the initial value. Any stored value at all gives a bool, so
// no stored flag is refused.
Accept<bool> anyBoolean() {
    return [](const Stored& stored) -> std::optional<bool> {
        if (!stored.value) return std::nullopt;
        return boolValue(*stored.value);
    };
}

// The number is clamped in 64 bits before narrowing to int, so a stored 5000000000 becomes the
// upper bound instead of wrapping. A reading of none (absent, "nan" or an overflow) gives none.
Accept<int> clampedInteger(qint64 low, qint64 high) {
    return [low, high](const Stored& stored) -> std::optional<int> {
        const auto number = stored.value ? storedNumber<qint64>(*stored.value) : std::nullopt;
        if (!number) return std::nullopt;
        return static_cast<int>(std::clamp<qint64>(*number, low, high));
    };
}

Accept<int> clampedInteger(SettingRange<int> range) {
    return clampedInteger(range.lower, range.upper);
}

// The same for a real setting: 1e300 is clamped to the upper bound, while "inf" reads as none and
// is not clamped.
Accept<double> clampedReal(SettingRange<double> range) {
    return [range](const Stored& stored) -> std::optional<double> {
        const auto number = stored.value ? storedNumber<double>(*stored.value) : std::nullopt;
        if (!number) return std::nullopt;
        return std::clamp(*number, range.lower, range.upper);
    };
}

// Only one of `choices`, compared exactly and in order.
Accept<double> exactlyOneOf(std::vector<double> choices) {
    // seconds is an optional, and an optional with no value is unequal to every choice, so an
    // absent or unreadable value gives none. Example: with 0.5 among the choices, a stored 0.5 is
    // taken, while a stored 0.49 is not and the setting keeps its initial value.
    return [choices = std::move(choices)](const Stored& stored) -> std::optional<double> {
        const auto seconds = stored.value ? storedNumber<double>(*stored.value) : std::nullopt;
        for (const double choice : choices) {
            if (choice == seconds) return choice;
        }
        return std::nullopt;
    };
}

// Reads text only, through Stored::text(), so a byte array or an absent key gives none. The enum's
// own fromRawValue decides which texts are accepted.
template <class E> Accept<E> rawValueOf(std::optional<E> (*fromRawValue)(const QString&)) {
    return [fromRawValue](const Stored& stored) -> std::optional<E> {
        const auto text = stored.text();
        return text ? fromRawValue(*text) : std::nullopt;
    };
}

// Only a stored text counts; canonically equivalent texts match, so a decomposed umlaut is
// still "Anfänger".
Accept<EngineStrength> strengthText() {
    // A number or a byte array is refused even if its string form would match. The first level in
    // allCases whose raw value matches wins.
    return [](const Stored& stored) -> std::optional<EngineStrength> {
        if (!stored.value || stored.value->typeId() != QMetaType::QString) return std::nullopt;
        for (const EngineStrength level : engineStrength::allCases) {
            if (sameCanonicalText(rawValue(level), stored.value->toString())) return level;
        }
        return std::nullopt;
    };
}

// Only data counts; the bounds of TimeControl::fromJson stand (a 0 + 0 or negative clock
// would lose on time at once).
Accept<std::optional<TimeControl>> timeControlData() {
    return [](const Stored& stored) -> std::optional<std::optional<TimeControl>> {
        // Only a byte array is read, so a JSON text stored as a string is refused. On success the
        // inner optional holds the control, so loading assigns it; every failure leaves the
        // initial none.
        if (!stored.value || stored.value->typeId() != QMetaType::QByteArray) return std::nullopt;
        const auto json = parseJson(stored.value->toByteArray());
        if (!json) return std::nullopt;
        const auto control = TimeControl::fromJson(*json);
        if (!control) return std::nullopt;
        return std::optional<std::optional<TimeControl>>(std::in_place, *control);
    };
}

// Assigned even when nothing is stored: the stored text or none.
Accept<std::optional<QString>> alwaysOptionalText() {
    // Unlike storedText(), this always assigns, so setUciEnginePath runs on every load and its
    // change effect runs even when the key is absent.
    return [](const Stored& stored) {
        return std::optional<std::optional<QString>>(std::in_place, stored.text());
    };
}

Accept<QString> alwaysText() {
    // An absent key, or a value that gives no text, assigns an empty string.
    return [](const Stored& stored) { return std::optional(stored.text().value_or(QString())); };
}

Accept<std::optional<QString>> storedText() {
    // Leaves the setting unassigned when no text is stored. For an absent key, setSyzygyPath is
    // then not called and didSetSyzygyPath starts no load at start-up.
    return [](const Stored& stored) -> std::optional<std::optional<QString>> {
        const auto text = stored.text();
        if (!text) return std::nullopt;
        return std::optional<std::optional<QString>>(std::in_place, *text);
    };
}

// Assigned even when nothing is stored; a value below 1 (or none) means no limit.
Accept<std::optional<int>> alwaysEloLimit() {
    return [](const Stored& stored) -> std::optional<std::optional<int>> {
        // An absent key, a non-number, "nan" or an overflow all read as 0, the last two through
        // value_or. Example: 0 gives no limit and 1500 gives 1500, while 5000000000 is first
        // capped to the int maximum and setExternalEloLimit then clamps it to
        // settingBounds::externalEloLimit.
        const qint64 elo = stored.value ? storedNumber<qint64>(*stored.value).value_or(0) : 0;
        const std::optional<int> limit =
            elo < 1 ? std::nullopt
                    : std::optional<int>(
                          static_cast<int>(std::min<qint64>(elo, std::numeric_limits<int>::max())));
        return std::optional<std::optional<int>>(std::in_place, limit);
    };
}

// The stored form of a value; none removes the key.
template <class T> using StoredForm = std::optional<QVariant> (*)(const T&);

template <class T> std::optional<QVariant> plain(const T& value) {
    return QVariant::fromValue(value);
}

template <class E> std::optional<QVariant> rawText(const E& value) {
    return QVariant(rawValue(value));
}

std::optional<QVariant> textOrRemoved(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    return QVariant(*text);
}

// No limit is written as 0, which alwaysEloLimit reads back as no limit, so this key is never
// removed.
std::optional<QVariant> eloOrZero(const std::optional<int>& limit) {
    return QVariant(limit.value_or(0));
}

std::optional<QVariant> compactJsonOrRemoved(const std::optional<TimeControl>& control) {
    if (!control) return std::nullopt;
    // Stored as the compact JSON bytes of toJson().dump(), a byte array, which is the only form
    // timeControlData reads back.
    return QVariant(QByteArray::fromStdString(control->toJson().dump()));
}

// resetSettings counts orders from 1, so a row marked 0 never matches and is skipped.
constexpr int kept = 0;

} // namespace

// One setting. field is the member it lives in, and assign is the setter that loading and
// resetting call. accept turns a stored value into a value to assign, and stored turns the field
// into what is written.
template <class T> struct SettingRow {
    const char* key;
    T SolverViewModel::*field;
    void (SolverViewModel::*assign)(T);
    T initial;
    Accept<T> accept;
    StoredForm<T> stored;
    // Place in resetSettings()' order of assignments, or `kept`: resetting leaves it alone.
    int resetOrder;
};

class SettingsTable {
public:
    // The twenty settings in the order loading reads them.
    static auto rows(const SolverViewModel& model) {
        using VM = SolverViewModel;
        // Built on every call because two rows depend on the model: the thread default and the
        // thread limit. Reset orders differ from this listing. The three kept rows are skipped,
        // the game settings at 9 to 11 are reset before the opponent at 12, and the search threads
        // come last at 17.
        return std::tuple{
            SettingRow<bool>{"Halvmark_ShowArrow", &VM::showArrow_, &VM::setShowArrow, true,
                             anyBoolean(), plain<bool>, 1},
            SettingRow<BoardTheme>{"Halvmark_BoardTheme", &VM::boardTheme_, &VM::setBoardTheme,
                                   BoardTheme::green, rawValueOf(&boardTheme::fromRawValue),
                                   rawText<BoardTheme>, 2},
            SettingRow<bool>{"Halvmark_ShowCoordinates", &VM::showCoordinates_,
                             &VM::setShowCoordinates, true, anyBoolean(), plain<bool>, 3},
            SettingRow<bool>{"Halvmark_ShowLegalMoves", &VM::showLegalMoves_,
                             &VM::setShowLegalMoves, true, anyBoolean(), plain<bool>, 4},
            SettingRow<SearchMode>{"Halvmark_SearchMode", &VM::searchMode_, &VM::setSearchMode,
                                   SearchMode::depth, rawValueOf(&searchMode::fromRawValue),
                                   rawText<SearchMode>, 5},
            SettingRow<int>{"Halvmark_MaxDepth", &VM::maxDepth_, &VM::setMaxDepth, 8,
                            clampedInteger(settingBounds::maxDepth), plain<int>, 6},
            SettingRow<double>{"Halvmark_SearchTimeLimit", &VM::searchTimeLimit_,
                               &VM::setSearchTimeLimit, 2.0,
                               clampedReal(settingBounds::searchTimeLimit), plain<double>, 7},
            SettingRow<int>{"Halvmark_MultiPV", &VM::multiPV_, &VM::setMultiPV, 1,
                            clampedInteger(settingBounds::multiPV), plain<int>, 8},
            SettingRow<std::optional<QString>>{"Halvmark_UCIEnginePath", &VM::uciEnginePath_,
                                               &VM::setUciEnginePath, std::nullopt,
                                               alwaysOptionalText(), textOrRemoved, kept},
            SettingRow<QString>{"Halvmark_UCIEngineOptions", &VM::uciEngineOptions_,
                                &VM::setUciEngineOptions, QString(), alwaysText(), plain<QString>,
                                kept},
            SettingRow<GameOpponent>{"Halvmark_GameOpponent", &VM::gameOpponent_,
                                     &VM::setGameOpponent, GameOpponent::halvmark,
                                     rawValueOf(&gameOpponent::fromRawValue), rawText<GameOpponent>,
                                     12},
            SettingRow<std::optional<int>>{"Halvmark_ExternalEloLimit", &VM::externalEloLimit_,
                                           &VM::setExternalEloLimit, std::nullopt, alwaysEloLimit(),
                                           eloOrZero, 13},
            SettingRow<bool>{"Halvmark_UseOpeningBook", &VM::useOpeningBook_,
                             &VM::setUseOpeningBook, true, anyBoolean(), plain<bool>, 14},
            SettingRow<std::optional<QString>>{"Halvmark_SyzygyPath", &VM::syzygyPath_,
                                               &VM::setSyzygyPath, std::nullopt, storedText(),
                                               textOrRemoved, kept},
            SettingRow<int>{"Halvmark_SearchThreads", &VM::searchThreads_, &VM::setSearchThreads,
                            model.searchThreadDefault(),
                            clampedInteger(1, model.searchThreadLimit()), plain<int>, 17},
            SettingRow<AnalysisEngineChoice>{"Halvmark_AnalysisEngine", &VM::analysisEngine_,
                                             &VM::setAnalysisEngine, AnalysisEngineChoice::external,
                                             rawValueOf(&analysisEngineChoice::fromRawValue),
                                             rawText<AnalysisEngineChoice>, 16},
            SettingRow<double>{"Halvmark_AnalysisSecondsPerMove", &VM::analysisSecondsPerMove_,
                               &VM::setAnalysisSecondsPerMove, 0.5, exactlyOneOf(analysisSeconds()),
                               plain<double>, 15},
            SettingRow<double>{"Halvmark_EngineThinkingSeconds", &VM::engineThinkingSeconds_,
                               &VM::setEngineThinkingSeconds, 1.5,
                               exactlyOneOf({settingBounds::engineThinkingSeconds.begin(),
                                             settingBounds::engineThinkingSeconds.end()}),
                               plain<double>, 9},
            SettingRow<EngineStrength>{"Halvmark_EngineStrength", &VM::engineStrength_,
                                       &VM::setEngineStrength, EngineStrength::ruvo, strengthText(),
                                       rawText<EngineStrength>, 10},
            SettingRow<std::optional<TimeControl>>{"Halvmark_TimeControl", &VM::timeControl_,
                                                   &VM::setTimeControl, std::nullopt,
                                                   timeControlData(), compactJsonOrRemoved, 11},
        };
    }

    // Must equal the highest resetOrder in rows(). The orders 1 to 17 each appear once, and a row
    // numbered above this count would never be reset.
    static constexpr int resetCount = 17;

private:
    // The seconds of each analysis duration, in the order analysisDurations() gives them;
    // exactlyOneOf compares against them in that order.
    static std::vector<double> analysisSeconds() {
        std::vector<double> seconds;
        for (const auto& duration : SolverViewModel::analysisDurations())
            seconds.push_back(duration.seconds);
        return seconds;
    }
};

void SolverViewModel::applySettingDefaults() {
    // Writes the fields directly, bypassing the setters: no signal is sent, no key is written and
    // no change effect runs.
    std::apply([this](const auto&... row) { ((this->*row.field = row.initial), ...); },
               SettingsTable::rows(*this));
}

void SolverViewModel::loadSettings() {
    // Rows are loaded in table order, each through its setter. An accepted value is therefore
    // clamped again where the setter clamps, written back to the store, signalled and followed by
    // its change effect. Example: a stored MaxDepth above the bound is stored back as the bound.
    QSettings& store = settings();
    std::apply(
        [&](const auto&... row) {
            const auto load = [&](const auto& setting) {
                const QString key = QString::fromUtf8(setting.key);
                const Stored stored{store.contains(key) ? std::optional(store.value(key))
                                                        : std::nullopt};
                using T = std::decay_t<decltype(setting.initial)>;
                if constexpr (std::is_same_v<T, int> || std::is_same_v<T, double>) {
                    // No bound makes sense of a number that is none: the initial value stands
                    // and is written back.
                    using Reading = std::conditional_t<std::is_same_v<T, int>, qint64, double>;
                    // Example: "nan" under SearchTimeLimit or "inf" under AnalysisSecondsPerMove
                    // assigns 2.0 or 0.5 and overwrites the key. "tief", by contrast, reads as 0
                    // and goes on to accept, which clamps it or, for a list of choices, refuses it
                    // unless 0 is one of them.
                    if (stored.value && !storedNumber<Reading>(*stored.value)) {
                        (this->*setting.assign)(setting.initial);
                        return;
                    }
                }
                // When accept gives none, nothing is assigned: the field keeps the value it had
                // and the stored key is not rewritten.
                if (auto value = setting.accept(stored)) (this->*setting.assign)(std::move(*value));
            };
            (load(row), ...);
        },
        SettingsTable::rows(*this));
}

void SolverViewModel::resetSettings() {
    // One table serves all passes. Each pass over the rows assigns the single row whose resetOrder
    // matches, so setters and their change effects run in order 1 to 17, not in table order.
    const auto table = SettingsTable::rows(*this);
    for (int order = 1; order <= SettingsTable::resetCount; ++order) {
        std::apply(
            [&](const auto&... row) {
                ((row.resetOrder == order ? (this->*row.assign)(row.initial) : void()), ...);
            },
            table);
    }
}

template <class T> void SolverViewModel::persistSetting(const T& field) {
    std::apply(
        [&](const auto&... row) {
            const auto write = [&](const auto& setting) {
                // Rows of another type are ruled out at compile time. Among the rest, the row is
                // found by the address of its member, so a field that is not in the table writes
                // nothing.
                if constexpr (std::is_same_v<std::decay_t<decltype(setting.initial)>, T>) {
                    if (&(this->*setting.field) != &field) return;
                    // A stored form of none removes the key, as for an absent engine or tablebase
                    // path and for no time control.
                    if (const auto value = setting.stored(field))
                        writeSetting(setting.key, *value);
                    else
                        removeSetting(setting.key);
                }
            };
            (write(row), ...);
        },
        SettingsTable::rows(*this));
}

template <class T>
void SolverViewModel::assignSetting(T& field, T value, void (SolverViewModel::*changed)(),
                                    void (SolverViewModel::*didSet)(const T&)) {
    // The key is written and the change effect runs on every assignment (a folder chosen again
    // is read again); only the signal waits for a different value.
    const bool differs = !(field == value);
    T oldValue = std::move(field);
    field = std::move(value);
    if (differs) (this->*changed)();
    persistSetting(field);
    // A setter without a change effect passes no didSet, and the call is skipped.
    if (didSet) (this->*didSet)(oldValue);
}

void SolverViewModel::writeSetting(const char* key, const QVariant& value) {
    QSettings& store = settings();
    store.setValue(QString::fromUtf8(key), value);
    // sync() runs after every write, so each assignment reaches the store at once; a reset of 17
    // rows syncs 17 times.
    store.sync();
}

void SolverViewModel::removeSetting(const char* key) {
    QSettings& store = settings();
    store.remove(QString::fromUtf8(key));
    store.sync();
}

// ---- Setters and change effects

void SolverViewModel::setShowArrow(bool value) {
    assignSetting(showArrow_, value, &SolverViewModel::showArrowChanged);
}

void SolverViewModel::setBoardTheme(BoardTheme value) {
    assignSetting(boardTheme_, value, &SolverViewModel::boardThemeChanged);
}

void SolverViewModel::setShowCoordinates(bool value) {
    assignSetting(showCoordinates_, value, &SolverViewModel::showCoordinatesChanged);
}

void SolverViewModel::setShowLegalMoves(bool value) {
    assignSetting(showLegalMoves_, value, &SolverViewModel::showLegalMovesChanged);
}

void SolverViewModel::setSearchMode(SearchMode value) {
    assignSetting(searchMode_, value, &SolverViewModel::searchModeChanged);
}

void SolverViewModel::setMaxDepth(int value) {
    // Clamped by the setter as well as by loading, both to settingBounds::maxDepth, so a value
    // from any caller lands in range.
    assignSetting(maxDepth_, settingBounds::maxDepth.clamp(value),
                  &SolverViewModel::maxDepthChanged);
}

void SolverViewModel::setSearchTimeLimit(double value) {
    assignSetting(searchTimeLimit_, settingBounds::searchTimeLimit.clamp(value),
                  &SolverViewModel::searchTimeLimitChanged);
}

void SolverViewModel::setMultiPV(int value) {
    assignSetting(multiPV_, settingBounds::multiPV.clamp(value), &SolverViewModel::multiPVChanged);
}

void SolverViewModel::setUciEnginePath(std::optional<QString> value) {
    assignSetting(uciEnginePath_, std::move(value), &SolverViewModel::uciEnginePathChanged,
                  &SolverViewModel::didSetUciEnginePath);
}

void SolverViewModel::setUciEngineOptions(QString value) {
    assignSetting(uciEngineOptions_, std::move(value), &SolverViewModel::uciEngineOptionsChanged,
                  &SolverViewModel::didSetUciEngineOptions);
}

void SolverViewModel::setGameOpponent(GameOpponent value) {
    assignSetting(gameOpponent_, value, &SolverViewModel::gameOpponentChanged,
                  &SolverViewModel::didSetGameOpponent);
}

// An outside engine refuses an Elo outside its UCI_Elo range: a limit is kept inside it.
void SolverViewModel::setExternalEloLimit(std::optional<int> value) {
    // No limit stays no limit; only a given number is clamped.
    if (value) value = settingBounds::externalEloLimit.clamp(*value);
    assignSetting(externalEloLimit_, value, &SolverViewModel::externalEloLimitChanged,
                  &SolverViewModel::didSetExternalEloLimit);
}

void SolverViewModel::setUseOpeningBook(bool value) {
    assignSetting(useOpeningBook_, value, &SolverViewModel::useOpeningBookChanged);
}

void SolverViewModel::setSyzygyPath(std::optional<QString> value) {
    assignSetting(syzygyPath_, std::move(value), &SolverViewModel::syzygyPathChanged,
                  &SolverViewModel::didSetSyzygyPath);
}

void SolverViewModel::setSearchThreads(int value) {
    // Stored as given: the range 1 to searchThreadLimit() is applied only when loading, in the
    // table's accept.
    assignSetting(searchThreads_, value, &SolverViewModel::searchThreadsChanged);
}

void SolverViewModel::setAnalysisEngine(AnalysisEngineChoice value) {
    assignSetting(analysisEngine_, value, &SolverViewModel::analysisEngineChanged);
}

void SolverViewModel::setAnalysisSecondsPerMove(double value) {
    // Not checked against analysisDurations() here; only loading restricts the value to those
    // choices.
    assignSetting(analysisSecondsPerMove_, value, &SolverViewModel::analysisSecondsPerMoveChanged);
}

void SolverViewModel::setEngineThinkingSeconds(double value) {
    // Not checked against settingBounds::engineThinkingSeconds here; only loading restricts the
    // value to that list.
    assignSetting(engineThinkingSeconds_, value, &SolverViewModel::engineThinkingSecondsChanged);
}

void SolverViewModel::setEngineStrength(EngineStrength value) {
    assignSetting(engineStrength_, value, &SolverViewModel::engineStrengthChanged);
}

void SolverViewModel::setTimeControl(std::optional<TimeControl> value) {
    assignSetting(timeControl_, std::move(value), &SolverViewModel::timeControlChanged);
}

void SolverViewModel::didSetUciEnginePath(const std::optional<QString>& oldValue) {
    // The paths count as the same when both are absent, or when both hold canonically equal texts.
    // Choosing the same path again keeps the engine and externalEngineOptions_; any other change
    // stops the engine and empties that list.
    const bool same = oldValue.has_value() == uciEnginePath_.has_value() &&
                      (!oldValue || sameCanonicalText(*oldValue, *uciEnginePath_));
    if (!same) {
        stopGameEngineForSettings();
        setExternalEngineOptions({});
    }
}

void SolverViewModel::didSetUciEngineOptions(const QString& oldValue) {
    if (!sameCanonicalText(oldValue, uciEngineOptions_)) stopGameEngineForSettings();
}

void SolverViewModel::didSetGameOpponent(const GameOpponent& oldValue) {
    // Acts only on a real change during a running game in play mode that is not paused and has
    // begun, with a move played or a clock set. Any solve is then cancelled and, if it is now the
    // engine's turn, the engine is asked to move.
    if (gameOpponent_ == oldValue) return;
    if (activeMode_ != AppMode::play || gameResult_ != GameResult::inProgress() || isGamePaused_)
        return;
    if (playedGameMoves_.empty() && !clock_) return;
    cancelSolve();
    if (isEngineTurn()) triggerEngineMove();
}

void SolverViewModel::didSetExternalEloLimit(const std::optional<int>& oldValue) {
    // None to none is no change; a limit that is added, removed or changed stops the engine.
    if (oldValue != externalEloLimit_) stopGameEngineForSettings();
}

void SolverViewModel::didSetSyzygyPath(const std::optional<QString>&) {
    // Runs on every assignment, even of the same folder, so the tables are read again; no path
    // loads from an empty folder name.
    startSyzygyLoad(syzygyPath_.value_or(QString()));
}

void SolverViewModel::stopGameEngineForSettings() {
    ++gameEngineStopRequests_;
    stopGameEngine();
}

namespace {

// One line per file left out; a folder of many damaged files names the first few.
std::optional<QString>
syzygyRefusalWarning(const std::vector<SyzygyTablebase::RefusedFile>& refused) {
    // Example: seven refused files give five lines and a sixth counting the remaining 2, and
    // trimmed() drops the leading spaces of that last line. No refused file gives no warning at
    // all.
    constexpr std::size_t shown = 5;
    if (refused.empty()) return std::nullopt;
    QStringList lines;
    for (std::size_t i = 0; i < std::min(shown, refused.size()); ++i)
        lines << localized(refusalText(refused[i]));
    if (refused.size() > shown)
        lines << localizedFormat("  … und %lld weitere", qint64(refused.size() - shown)).trimmed();
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Loading tables reads many files: it runs through the task runner. Every job loads the newest
// folder asked for, so loads finishing out of order still leave the newest tables, and only the
// answer for the newest request is published.
void SolverViewModel::startSyzygyLoad(const QString& folder) {
    // Each request gets a new serial. Path and serial are set together under requestMutex, so a
    // job never reads the path of one request with the serial of another.
    const std::uint64_t serial = ++syzygyLoadSerial_;
    {
        const std::lock_guard guard(syzygyRequest_->requestMutex);
        syzygyRequest_->path = folder.toStdString();
        syzygyRequest_->serial = serial;
    }
    // syzygyLoadsRunning_ counts every started job, and each GUI callback takes one off, whether
    // or not its answer is published. The verdict cache is dropped both at the start and on each
    // answer.
    ++syzygyLoadsRunning_;
    verdictCache_.reset();
    auto job = registerJob();
    QPointer<SolverViewModel> self(this);
    services_.taskRunner->start([self, job, request = syzygyRequest_]() mutable {
        int largest = 0;
        std::uint64_t loaded = 0;
        std::vector<SyzygyTablebase::RefusedFile> refused;
        {
            // loadMutex lets one load at a time touch the shared tablebase. Path and serial are
            // read only once the lock is held, so a job that waited loads the newest folder.
            // Example: requests 1 and 2 made before job 1 gets the lock both load folder 2 and
            // report serial 2.
            const std::lock_guard loading(request->loadMutex);
            std::string path;
            {
                const std::lock_guard guard(request->requestMutex);
                path = request->path;
                loaded = request->serial;
            }
            // The load and the refused list are read under the same lock, so the list belongs to
            // this load.
            largest = SyzygyTablebase::shared().load(path);
            refused = SyzygyTablebase::shared().refusedFiles();
        }
        postToGui(std::move(self), [loaded, largest, refused](SolverViewModel& model) {
            --model.syzygyLoadsRunning_;
            model.verdictCache_.reset();
            // An answer for an older serial only updates the counter and the cache. Only the
            // newest answer sets the largest table size and the warning.
            if (loaded != model.syzygyLoadSerial_) return;
            model.setSyzygyLargest(largest);
            model.setSyzygyWarning(syzygyRefusalWarning(refused));
        });
    });
}

} // namespace sendrovi::app
