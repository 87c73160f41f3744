#pragma once

// The interface language the user chose, category display names, and the rule that shows
// German-labelled enumerations localized.

#include "localization/LocalizedText.h"
#include "rules/UserText.h"

#include <QSettings>
#include <QString>

#include <array>
#include <optional>

namespace sendrovi::app {

// An engine library text in the interface language: its format and every part that is a
// text of its own are looked up; data parts stay as they are.
QString localized(const UserText& text);

enum class AppLanguage { system, german, english, french, dutch };

namespace appLanguage {

inline constexpr std::array<AppLanguage, 5> allCases{AppLanguage::system, AppLanguage::german,
                                                     AppLanguage::english, AppLanguage::french,
                                                     AppLanguage::dutch};

QString rawValue(AppLanguage language); // "", "de", "en", "fr", "nl"
std::optional<AppLanguage> fromRawValue(const QString& text);
QString displayName(AppLanguage language);
// The language's flag (a globe for the system's), and the flag before the name: how the
// header menu and the settings window offer a language.
QString flag(AppLanguage language);
QString entryText(AppLanguage language);

// The settings key the choice lives under, read at start-up.
inline constexpr const char* kSettingsKey = "AppleLanguages";

// The application's own settings only; a missing, empty or unknown list reads as system.
AppLanguage current(const QSettings& settings);
void choose(AppLanguage language, QSettings& settings);

// Starts `programPath` again once this process has ended (startAfterProcessEnds) and quits;
// false when that could not be started (the caller beeps and keeps running).
bool relaunch(const QString& programPath, qint64 processId);

} // namespace appLanguage

namespace puzzleCategory {
// "Matt in 3" goes through the one format key "Matt in %lld"; other categories as they stand.
QString displayName(const QString& category);
} // namespace puzzleCategory

// Enumerations whose raw value is their German label show that label localized.
template <typename T>
concept LocalizedRawName = requires(T value) {
    { rawValue(value) } -> std::convertible_to<QString>;
};

template <LocalizedRawName T>
QString localizedName(T value) {
    return localized(rawValue(value));
}

} // namespace sendrovi::app
