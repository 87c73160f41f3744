/*
 * Gives the interface-language choice its settings value, its texts for the language menus and its
 * restart, and localizes engine texts and puzzle categories. `localized(UserText)` works from the
 * inside out: text parts are looked up recursively, data parts pass unchanged, and then the
 * looked-up format is filled with them. The choice lives under kSettingsKey as a one-element list.
 * `choose` writes it or removes it and syncs at once, `current` reads it back by prefix, and
 * `relaunch` starts the program anew so the next start-up reads it.
 */
#include "models/AppLanguage.h"
#include "models/Relaunch.h"

#include <QCoreApplication>
#include <algorithm>
#include <QStringList>

namespace sendrovi::app {

QString localized(const UserText& text) {
    // Data parts such as names or numbers return as they are, with no lookup.
    if (text.isData) return QString::fromStdString(text.text);
    QStringList parts;
    for (const UserText& part : text.parts)
        parts << localized(part);
    // The parts are localized before the format, so fillFormat gets finished strings in argument
    // order.
    return fillFormat(localized(QString::fromStdString(text.text)), parts);
}

namespace appLanguage {

QString rawValue(AppLanguage language) {
    switch (language) {
    case AppLanguage::system: return {};
    case AppLanguage::german: return QStringLiteral("de");
    case AppLanguage::english: return QStringLiteral("en");
    case AppLanguage::french: return QStringLiteral("fr");
    case AppLanguage::dutch: return QStringLiteral("nl");
    }
    // Reached only for a value outside the enumerators, such as a cast integer.
    return {};
}

std::optional<AppLanguage> fromRawValue(const QString& text) {
    // An exact, case-sensitive match, so "de-DE" yields nothing here even though current() reads
    // it as German.
    for (AppLanguage language : allCases)
        if (rawValue(language) == text) return language;
    return std::nullopt;
}

QString displayName(AppLanguage language) {
    switch (language) {
    // Only the system entry is looked up; each language names itself in its own tongue so it stays
    // recognisable whatever the interface shows.
    case AppLanguage::system: return localized("Wie das System");
    case AppLanguage::german: return QStringLiteral("Deutsch");
    case AppLanguage::english: return QStringLiteral("English");
    case AppLanguage::french: return QStringLiteral("Français");
    case AppLanguage::dutch: return QStringLiteral("Nederlands");
    }
    return {};
}

QString flag(AppLanguage language) {
    switch (language) {
    case AppLanguage::system: return QStringLiteral("\U0001F310");
    case AppLanguage::german: return QStringLiteral("\U0001F1E9\U0001F1EA");
    case AppLanguage::english: return QStringLiteral("\U0001F1EC\U0001F1E7");
    case AppLanguage::french: return QStringLiteral("\U0001F1EB\U0001F1F7");
    case AppLanguage::dutch: return QStringLiteral("\U0001F1F3\U0001F1F1");
    }
    return {};
}

QString entryText(AppLanguage language) {
    return flag(language) + QStringLiteral("  ") + displayName(language);
}

AppLanguage current(const QSettings& settings) {
    const QVariant value = settings.value(kSettingsKey);
    if (!value.isValid()) return AppLanguage::system;
    // QSettings hands a one-element list back as a plain string from INI files.
    const QStringList list = value.typeId() == QMetaType::QString ? QStringList{value.toString()}
                                                                  : value.toStringList();
    // An empty list, like a missing key, reads as system.
    if (list.isEmpty()) return AppLanguage::system;
    const QString& first = list.front();
    // Only the first entry counts, matched by prefix, so "en_GB" reads as English. System has no
    // code of its own to match, and an unmatched entry falls through to system.
    for (AppLanguage language : {AppLanguage::german, AppLanguage::english, AppLanguage::french,
                                 AppLanguage::dutch}) {
        if (first.startsWith(rawValue(language))) return language;
    }
    return AppLanguage::system;
}

void choose(AppLanguage language, QSettings& settings) {
    // Removing the key rather than storing a value lets current() find nothing and read system.
    if (language == AppLanguage::system)
        settings.remove(kSettingsKey);
    else
        settings.setValue(kSettingsKey, QStringList{rawValue(language)});
    // Writes at once so that a relaunch right after this reads the new choice.
    settings.sync();
}

bool relaunch(const QString& programPath, qint64 processId) {
    if (!startAfterProcessEnds(programPath, processId)) return false;
    // Quits only once the restart is arranged; on failure the process keeps running.
    QCoreApplication::quit();
    return true;
}

} // namespace appLanguage

namespace puzzleCategory {

QString displayName(const QString& category) {
    static const QString prefix = QStringLiteral("Matt in ");
    if (category.startsWith(prefix)) {
        const QString rest = category.mid(prefix.size());
        bool ok = false;
        // Both checks must hold: "Matt in 3" parses to 3 and is all digits, giving
        // localizedFormat("Matt in %lld", 3), while "Matt in 3 Zügen" fails and is looked up
        // whole.
        const qint64 number = rest.toLongLong(&ok);
        const bool digitsOnly = !rest.isEmpty() && std::all_of(rest.begin(), rest.end(), [](QChar c) {
            return c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('+');
        });
        if (ok && digitsOnly) return localizedFormat("Matt in %lld", number);
    }
    // Any other category is looked up as a text of its own.
    return localized(category);
}

} // namespace puzzleCategory

} // namespace sendrovi::app
